#include "patterns/PatternFile.h"

#include <cstdint>

#include "base/BasicError.h"
#include "disk/IntegerCoding.h"
#include "editor/StepRunner.h"

namespace ds {

namespace {

constexpr int kFileNumber = 1;
constexpr int kRecordLength = 2;

// File 1 is closed however the dialog leaves, so a later open finds it free.
// A dialog that leaves normally has closed it itself, where the save is
// finished and its failure can be reported; one that is left by a jump of
// the error trap throws its records away, and the file stays as it was.
struct FileOneClosed {
    FileSystem& files;
    ~FileOneClosed() { files.discardFile(kFileNumber); }
};

}  // namespace

PatternFileEnd writePatternFile(Editor& e, const std::string& fileName) {
    FileSystem& files = e.machine.fileSystem;
    bool& ioFailed = e.state.files.ioFailed;
    const PatternImage& pattern = e.state.patterns.patternImage;
    FileOneClosed closer{files};

    ioFailed = false;
    runStep(e, FailingStep::PatternSave,
            [&] { files.openFileForWriting(kFileNumber, fileName, kRecordLength); });
    if (ioFailed) return PatternFileEnd::AskAgain;
    runStep(e, FailingStep::PatternSave, [&] { files.defineRecordField(kFileNumber, kRecordLength); });
    ioFailed = false;
    for (int i = 0; i < kPatternWords && !ioFailed; ++i)
        runStep(e, FailingStep::PatternSave, [&] {
            files.setRecordField(kFileNumber, encodeInteger(static_cast<std::int16_t>(pattern[i])));
            files.writeRecord(kFileNumber, i + 1);
        });
    // The save is finished here: the last block, and the copy the records
    // went to takes the old file's place. After a failure it leaves the old
    // file as it was.
    runStep(e, FailingStep::PatternSave, [&] { files.closeFile(kFileNumber); });
    return PatternFileEnd::Done;
}

PatternFileEnd readPatternFile(Editor& e, const std::string& fileName) {
    FileSystem& files = e.machine.fileSystem;
    bool& ioFailed = e.state.files.ioFailed;
    PatternImage& pattern = e.state.patterns.patternImage;
    FileOneClosed closer{files};

    ioFailed = false;
    runStep(e, FailingStep::PatternCheck,
            [&] { files.openFile(kFileNumber, fileName, FileMode::Input); });
    if (ioFailed) return PatternFileEnd::AskAgain;
    files.closeAllFiles();
    // A failure here used to leave the field defined over a file that was
    // never opened; the load is given up instead, the pattern untouched.
    runStep(e, FailingStep::PatternOpenRecords,
            [&] { files.openFile(kFileNumber, fileName, FileMode::Random, kRecordLength); });
    if (ioFailed) return PatternFileEnd::Done;
    runStep(e, FailingStep::PatternLoad, [&] { files.defineRecordField(kFileNumber, kRecordLength); });
    for (int i = 0; i < kPatternWords; ++i) {
        runStep(e, FailingStep::PatternLoad, [&] { files.readRecord(kFileNumber, i + 1); });
        pattern[i] = static_cast<std::uint16_t>(decodeInteger(files.recordField(kFileNumber)));
    }
    return PatternFileEnd::Done;
}

}  // namespace ds
