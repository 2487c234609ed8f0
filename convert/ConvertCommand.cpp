/*
 * Carries out one command line from start to finish. convertCommand answers bad usage, help and
 * version requests at once; otherwise it checks the output path, builds the whole result in memory
 * and writes it. convert chooses the route by input kind: a PNG becomes a pattern or else a
 * picture, while a picture, pattern or font becomes a one-bit image and then a PNG. Failures
 * travel as exceptions, and their type decides whether the message names the input or the output.
 */
#include "convert/ConvertCommand.h"

#include <exception>
#include <new>

#include "base/ProgramVersion.h"
#include "convert/ConvertArguments.h"
#include "convert/ConvertError.h"
#include "convert/ConvertFiles.h"
#include "convert/FontSheetImage.h"
#include "convert/PatternConvert.h"
#include "convert/PictureConvert.h"
#include "convert/PngRead.h"
#include "convert/PngWrite.h"
#include "convert/ScaledPng.h"
#include "convert/SquarePixels.h"

namespace ds {
namespace {

constexpr const char* kName = "dotsmith-convert";

// An error in reading or using the input file, as opposed to the output.
struct InputError : ConvertError {
    using ConvertError::ConvertError;
};

// Rethrows a failed read as InputError, so the message names the input; a plain ConvertError would
// be shown under the output's name.
std::vector<std::uint8_t> readInput(const std::string& path) {
    try {
        return readInputFile(path);
    } catch (const ConvertError& e) {
        throw InputError(e.what());
    }
}

// A requested size wins over the aspect flag. With neither, the pixels go out one for one and the
// encoder is given the page's own pixel shape.
std::vector<std::uint8_t> pngOf(const OneBitImage& image, const ConvertRequest& r) {
    if (r.size) return encodeScaledPng(image, r.colour, *r.size);
    if (r.aspect) return encodeOneBitPng(aspectUpscale(image), r.colour, PixelAspect{});
    return encodeOneBitPng(image, r.colour, kPagePixelShape);
}

int rowsOf(const ConvertRequest& r) { return r.statusRow ? kPageHeight : 192; }

// A PNG read from its file a row at a time, so that its size costs time,
// not memory.
std::vector<std::uint8_t> convertPng(const ConvertRequest& r, const InputFile& file) {
    FilePngSource source(file.fd(), file.length());
    PngRowReader reader(source);
    if (r.outputKind == FileKind::Pattern) {
        // Tested on the reader's dimensions before decoding, because this branch holds the whole
        // grey image in memory, unlike the row-by-row route below.
        checkPatternSize(static_cast<std::size_t>(reader.width()), static_cast<std::size_t>(reader.height()));
        return patternFileOf(toOneBit(decodePng(reader).grey, r.oneBit));
    }
    PageFromPngOptions options;
    options.rows = rowsOf(r);
    options.stretch = r.stretch;
    options.oneBit = r.oneBit;
    PageFromPng page(reader.width(), reader.height(), reader.shape(), options);
    forEachGreyRow(reader, [&](std::span<const float> row) { page.add(row); });
    return pictureFileOf(page.page());
}

// The bytes of the output file; problems of the input are InputErrors.
std::vector<std::uint8_t> convert(const ConvertRequest& r) {
    if (r.inputKind == FileKind::Png) {
        try {
            const InputFile file(r.input);
            return convertPng(r, file);
        } catch (const ConvertError& e) {
            throw InputError(e.what());
        }
    }
    // Read before the kind is looked at, so a missing or empty file is reported as such even when
    // its kind is unknown.
    const std::vector<std::uint8_t> input = readInput(r.input);
    try {
        switch (r.inputKind) {
            case FileKind::Picture: return pngOf(pageRows(canvasOfPictureFile(input), rowsOf(r)), r);
            case FileKind::Pattern: return pngOf(patternOfFile(input), r);
            case FileKind::Font: return pngOf(fontSheetImage(fontTableOfFile(input), fontKeyOf(r.input)), r);
            case FileKind::Png:
            case FileKind::Other: break;
        }
    } catch (const ConvertError& e) {
        throw InputError(e.what());
    }
    // Only kind Other gets here: a PNG has already returned or thrown above.
    throw InputError("cannot tell what kind of file this is");
}

}  // namespace

int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string problem;
    const auto request = parseConvertArguments(args, problem);
    if (!request) {
        err << kName << ": " << problem << "\n" << kConvertUsage;
        return kConvertBadUsage;
    }
    const ConvertRequest& r = *request;
    if (r.help) {
        out << kConvertUsage << kConvertHelp;
        return kConvertOk;
    }
    if (r.version) {
        out << kName << " " << programVersion() << "\n";
        return kConvertOk;
    }
    try {
        // Comes before the conversion so that a refused output costs no work.
        checkOutputPath(r.input, r.output, r.force);
        const std::vector<std::uint8_t> bytes = convert(r);
        writeOutputFile(r.output, bytes, r.force);
    } catch (const InputError& e) {
        // InputError derives from ConvertError, so its handler must stand first or the one below
        // would take it.
        err << kName << ": " << r.input << ": " << e.what() << "\n";
        return kConvertFailed;
    } catch (const ConvertError& e) {
        err << kName << ": " << r.output << ": " << e.what() << "\n";
        return kConvertFailed;
    } catch (const std::bad_alloc&) {
        err << kName << ": " << r.input << ": not enough memory to convert it\n";
        return kConvertFailed;
    } catch (const std::exception& e) {
        err << kName << ": " << r.input << ": " << e.what() << "\n";
        return kConvertFailed;
    }
    return kConvertOk;
}

}  // namespace ds
