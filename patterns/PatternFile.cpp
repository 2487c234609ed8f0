#include "patterns/PatternFile.h"

#include <cstdint>
#include <span>

#include "base/ProgramError.h"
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
    const PatternImage& pattern = e.state.patterns.patternImage;
    FileOneClosed closer{files};

    const auto open = [&] { files.openFileForWriting(kFileNumber, fileName, kRecordLength); };
    if (runStep(e, FailingStep::PatternSave, open) == StepResult::IoFailed) return PatternFileEnd::AskAgain;
    // A field that cannot be defined is reported; the writes then fail too.
    (void)runStep(e, FailingStep::PatternSave, [&] { files.defineRecordField(kFileNumber, kRecordLength); });
    for (int i = 0; i < kPatternWords; ++i) {
        const auto write = [&] {
            files.setRecordField(kFileNumber, encodeInteger(static_cast<std::int16_t>(pattern[i])));
            files.writeRecord(kFileNumber, i + 1);
        };
        if (runStep(e, FailingStep::PatternSave, write) == StepResult::IoFailed) break;
    }
    // The save is finished here: the last block, and the copy the records
    // went to takes the old file's place. After a failure it leaves the old
    // file as it was; the trap has reported it either way.
    (void)runStep(e, FailingStep::PatternSave, [&] { files.closeFile(kFileNumber); });
    return PatternFileEnd::Done;
}

PatternFileEnd readPatternFile(Editor& e, const std::string& fileName) {
    FileSystem& files = e.machine.fileSystem;
    PatternImage& pattern = e.state.patterns.patternImage;
    FileOneClosed closer{files};

    const auto check = [&] { files.openFile(kFileNumber, fileName, FileMode::Input); };
    if (runStep(e, FailingStep::PatternCheck, check) == StepResult::IoFailed) return PatternFileEnd::AskAgain;
    files.closeAllFiles();
    // A failure here used to leave the field defined over a file that was
    // never opened; the load is given up instead, the pattern untouched.
    const auto open = [&] { files.openFile(kFileNumber, fileName, FileMode::Random, kRecordLength); };
    if (runStep(e, FailingStep::PatternOpenRecords, open) == StepResult::IoFailed) return PatternFileEnd::Done;
    // A record that a device error keeps from being read is reported, and
    // the load goes on with the next; any other error ends the program.
    (void)runStep(e, FailingStep::PatternLoad, [&] { files.defineRecordField(kFileNumber, kRecordLength); });
    int next = 0;  // the word the next record read goes to
    const auto take = [&](const RecordFields& fields) {
        decodeIntegers(fields, std::span<std::uint16_t>(pattern).subspan(static_cast<std::size_t>(next)));
        next += static_cast<int>(fields.count);
    };
    while (next < kPatternWords) {
        const auto readTheRest = [&] { files.readRecords(kFileNumber, next + 1, kPatternWords, take); };
        // The word of a record that could not be read is the buffer as it was.
        if (runStep(e, FailingStep::PatternLoad, readTheRest) == StepResult::IoFailed)
            pattern[next++] = static_cast<std::uint16_t>(decodeInteger(files.recordField(kFileNumber)));
    }
    return PatternFileEnd::Done;
}

}  // namespace ds
