#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "disk/DriveMap.h"
#include "disk/FaultSeam.h"
#include "disk/HostFile.h"
#include "disk/OpenFile.h"
#include "disk/RecordFields.h"
#include "raster/Canvas.h"

namespace ds {

inline constexpr int kMaxFileNumber = 127;
inline constexpr int kDefaultRecordLength = 128;

// The machine's files: numbered open files on the drives of the DriveMap,
// and the picture image save and load, which use a file of their own.
// Every failure is raised as a ProgramError with the program's error number.
class FileSystem {
public:
    explicit FileSystem(std::filesystem::path driveDirectory = ".") : drives_(std::move(driveDirectory)) {}
    ~FileSystem() { closeAllFiles(); }
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    void setDriveDirectory(std::filesystem::path dir) { drives_.setDriveDirectory(std::move(dir)); }
    const std::filesystem::path& driveDirectory() const { return drives_.driveDirectory(); }
    void setInstalledDataDirectory(std::filesystem::path dir) { drives_.setInstalledDataDirectory(std::move(dir)); }
    // The one place where tests make the host fail.
    FaultSeam& faults() { return io_.seam; }

    // recordLength 0 means 128; only random files use it; a mode that is
    // none of the four raises error 5.
    // A random file is only read until a record is written to it (see
    // writeRecord); nothing is created or written by opening it, but a
    // missing one in a directory where no file may be made is refused (70).
    void openFile(int number, const std::string& name, FileMode mode, int recordLength = 0);
    // Opens a random file to write records to, as openFile does; a file
    // there that may not be replaced, or a directory where its copy may not
    // be made, is refused at once (70), with nothing left open, so that the
    // save can ask for another name before anything is written.
    void openFileForWriting(int number, const std::string& name, int recordLength);
    // For a random file with records written to it, this is where the save
    // is finished: the copy they went to takes the file's place (the file
    // it replaces kept as a previous version). A failure there is raised,
    // with the file closed all the same and left as it was.
    void closeFile(int number);
    // Closes a file and throws away the records written to it since it was
    // opened: the file on the disk stays as it was. Never raises.
    void discardFile(int number) noexcept;
    // Discards every open file. Never raises: it is every way out of the
    // program, with no one left to report a failure to, and no save is
    // finished by it. Whoever writes records closes the file itself.
    void closeAllFiles() noexcept;
    // True when anything at all, file or not, has this name on its drive.
    bool nameTaken(const std::string& name);
    // Removes the scratch files that saves killed half way left on the
    // drives (their process is gone); tells how many. Never raises.
    int removeLeftovers() noexcept;
    bool isOpen(int number) const;

    bool atEndOfFile(int number);
    std::string readString(int number, QuotedBlanks quoted = QuotedBlanks::Strip);
    int readInteger(int number);

    // The field of `width` bytes at the start of the record buffer.
    void defineRecordField(int number, int width);
    void setRecordField(int number, const std::string& text);
    std::string recordField(int number) const;
    // The first record written to a file makes a copy of it, which the
    // records go to; a file that may not be replaced is refused (70). After
    // a failure every further record is refused with the same error, and
    // the close leaves the file as it was.
    void writeRecord(int number, long record);
    void readRecord(int number, long record);
    // Reads records first...last one after the other as readRecord does,
    // each a step at the seam, and hands their fields to `take` in runs:
    // those the file's image in memory already holds, at once. A read that
    // fails raises its error once the records before it have been taken,
    // the buffer holding the last of them; the records after it are not read.
    void readRecords(int number, long first, long last, const std::function<void(const RecordFields&)>& take);

    // The whole Canvas as a picture file; the old file of the name is
    // replaced only once the new one is complete, and kept as a previous
    // version.
    void saveImage(const std::string& name, const Canvas& canvas);
    // A picture file into the Canvas at offset 0; never beyond its end.
    void loadImage(const std::string& name, Canvas& canvas);

private:
    OpenFile& openEntry(int number);  // error 52 when not open
    const OpenFile& openEntry(int number) const;
    OpenFile& randomEntry(int number);  // error 54 when not open or not random
    void holdBlocks(OpenFile& f, std::uint64_t start, std::uint64_t end);
    void writeHeldBlocks(OpenFile& f);
    void startCopy(OpenFile& f);
    void loadRecord(OpenFile& f, long record);
    long recordsInImage(const OpenFile& f, long first, long last) const;
    void coverRecords(OpenFile& f, std::uint64_t end);
    void finishRecords(OpenFile& f);
    ItemReader& itemsOf(int number);
    DosName diskFileName(const std::string& name, int deviceError) const;

    HostIo io_;
    DriveMap drives_;
    std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> files_{};
};

}  // namespace ds
