/*
 * Keeps the table of numbered open files and builds each entry according to its mode. openFile
 * fills an OpenFile from the DriveMap's path and the HostIo's handle; the item reading calls then
 * reach it through itemsOf, which lets only Input files through. An entry leaves the table by
 * closeFile, which finishes the records of a random file, or by discardFile, which drops them. The
 * destructor takes the second way, so records not closed by then are lost.
 */
#include "disk/FileSystem.h"

#include "base/ProgramError.h"
#include "disk/ScratchFiles.h"

namespace ds {

DosName FileSystem::diskFileName(const std::string& name, int deviceError) const {
    DosName dos = parseDosName(name);
    if (dos.isDevice()) throw ProgramError(deviceError);
    return dos;
}

void FileSystem::openFile(int number, const std::string& name, FileMode mode, int recordLength) {
    if (number < 1 || number > kMaxFileNumber) throw ProgramError(kBadFileNumber);
    if (files_[number]) throw ProgramError(kFileAlreadyOpen);
    const bool knownMode =
        mode == FileMode::Input || mode == FileMode::Output || mode == FileMode::Random || mode == FileMode::Append;
    if (!knownMode || recordLength < 0 || recordLength > 32767) throw ProgramError(kIllegalFunctionCall);
    // There are no devices here to open.
    DosName dos = diskFileName(name, kDeviceUnavailable);

    // Stored in files_ only at the end, so a throw on the way leaves the number free.
    auto entry = std::make_unique<OpenFile>();
    entry->mode = mode;
    switch (entry->mode) {
        case FileMode::Input: {
            auto found = drives_.findFile(dos, io_);
            if (!found) throw ProgramError(kFileNotFound);
            entry->host = io_.openForReading(*found);
            // The block past the bound too, so the reader sees a file too long.
            entry->source =
                std::make_unique<HostFileSource>(io_, entry->host, kMaxTextFileBytes + BlockReader::kBlockSize);
            entry->items = std::make_unique<ItemReader>(*entry->source);
            break;
        }
        // An output file is emptied at once, unlike a random one, whose old contents stay until
        // the close.
        case FileMode::Output: entry->host = io_.createEmpty(drives_.placeFor(dos, io_).file); break;
        case FileMode::Random:
            entry->recordLength = recordLength == 0 ? kDefaultRecordLength : recordLength;
            entry->recordBuffer.assign(static_cast<std::size_t>(entry->recordLength), '\0');
            // Nothing is created yet: a file that is only read stays untouched,
            // and a missing one appears when records written to it are closed.
            // A missing file that could not be made is refused now, as opening
            // would have refused to create it.
            entry->place = drives_.placeFor(dos, io_);
            if (entry->place.exists) {
                entry->host = io_.openForReading(entry->place.file);
                // Only noted here: a file that may not be replaced can still be opened and read.
                entry->writable = io_.mayReplace(entry->place.file);
            } else {
                io_.checkMayCreateIn(entry->place.file.parent_path());
            }
            break;
        case FileMode::Append: entry->host = io_.openForUpdate(drives_.placeFor(dos, io_).file); break;
    }
    files_[number] = std::move(entry);
}

void FileSystem::openFileForWriting(int number, const std::string& name, int recordLength) {
    openFile(number, name, FileMode::Random, recordLength);
    const OpenFile& f = *files_[number];
    // For a missing file, openFile has already checked the directory, so only an existing one is
    // tested here.
    if (f.place.exists && (!f.writable || !io_.mayCreateIn(f.place.file.parent_path()))) {
        discardFile(number);
        throw ProgramError(kDiskWriteProtected);
    }
}

void FileSystem::closeFile(int number) {
    if (!isOpen(number)) return;
    // Taken out of the table first: if finishRecords throws, the number is free and the entry is
    // destroyed all the same.
    std::unique_ptr<OpenFile> closing = std::move(files_[number]);
    if (closing->mode == FileMode::Random) finishRecords(*closing);
}

void FileSystem::discardFile(int number) noexcept {
    if (!isOpen(number)) return;
    std::unique_ptr<OpenFile> closing = std::move(files_[number]);
    closing->host.reset();
    // An empty path means that there is no scratch file to remove.
    if (!closing->scratch.empty()) io_.removeQuietly(closing->scratch);
}

void FileSystem::closeAllFiles() noexcept {
    for (int number = 1; number <= kMaxFileNumber; ++number) discardFile(number);
}

bool FileSystem::nameTaken(const std::string& name) {
    return drives_.nameTaken(diskFileName(name, kDeviceUnavailable), io_);
}

int FileSystem::removeLeftovers() noexcept { return removeLeftoversOnDrive(drives_.driveDirectory()); }

bool FileSystem::isOpen(int number) const {
    // The range test comes first, since it guards the index into files_; slot 0 exists in the
    // array but is never used.
    return number >= 1 && number <= kMaxFileNumber && files_[number] != nullptr;
}

OpenFile& FileSystem::openEntry(int number) {
    if (!isOpen(number)) throw ProgramError(kBadFileNumber);
    return *files_[number];
}

const OpenFile& FileSystem::openEntry(int number) const {
    if (!isOpen(number)) throw ProgramError(kBadFileNumber);
    return *files_[number];
}

ItemReader& FileSystem::itemsOf(int number) {
    OpenFile& f = openEntry(number);
    // items is set only for Input, so this test also keeps the dereference below off a null
    // pointer.
    if (f.mode != FileMode::Input) throw ProgramError(kBadFileMode);
    return *f.items;
}

bool FileSystem::atEndOfFile(int number) { return itemsOf(number).atEnd(); }

std::string FileSystem::readString(int number, QuotedBlanks quoted) { return itemsOf(number).readString(quoted); }

int FileSystem::readInteger(int number) { return itemsOf(number).readInteger(); }

}  // namespace ds
