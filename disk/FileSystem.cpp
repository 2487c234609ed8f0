#include "disk/FileSystem.h"

#include "base/BasicError.h"

namespace ds {

DosName FileSystem::diskFileName(const std::string& name, int deviceError) const {
    DosName dos = parseDosName(name);
    if (dos.isDevice()) throw BasicError(deviceError);
    return dos;
}

void FileSystem::openFile(int number, const std::string& name, FileMode mode, int recordLength) {
    if (number < 1 || number > kMaxFileNumber) throw BasicError(kBadFileNumber);
    if (files_[number]) throw BasicError(kFileAlreadyOpen);
    const bool knownMode = mode == FileMode::Input || mode == FileMode::Output ||
                           mode == FileMode::Random || mode == FileMode::Append;
    if (!knownMode || recordLength < 0 || recordLength > 32767)
        throw BasicError(kIllegalFunctionCall);
    // There are no devices here to open.
    DosName dos = diskFileName(name, kDeviceUnavailable);

    auto entry = std::make_unique<OpenFile>();
    entry->mode = mode;
    switch (entry->mode) {
    case FileMode::Input: {
        auto found = drives_.findFile(dos, io_);
        if (!found) throw BasicError(kFileNotFound);
        entry->host = io_.openForReading(*found);
        entry->source = std::make_unique<HostFileSource>(io_, entry->host);
        entry->items = std::make_unique<ItemReader>(*entry->source);
        break;
    }
    case FileMode::Output:
        entry->host = io_.createEmpty(drives_.placeFor(dos, io_));
        break;
    case FileMode::Random:
        entry->recordLength = recordLength == 0 ? kDefaultRecordLength : recordLength;
        entry->recordBuffer.assign(static_cast<std::size_t>(entry->recordLength), '\0');
        entry->host = io_.openForRecords(drives_.placeFor(dos, io_), entry->writable);
        break;
    case FileMode::Append:
        entry->host = io_.openForUpdate(drives_.placeFor(dos, io_));
        break;
    }
    files_[number] = std::move(entry);
}

void FileSystem::closeFile(int number) {
    if (!isOpen(number)) return;
    std::unique_ptr<OpenFile> closing = std::move(files_[number]);
    if (closing->mode == FileMode::Random) writeHeldBlocks(*closing);
}

void FileSystem::closeAllFiles() noexcept {
    for (int number = 1; number <= kMaxFileNumber; ++number) {
        try {
            closeFile(number);
        } catch (const BasicError&) {
        }
    }
}

bool FileSystem::isOpen(int number) const {
    return number >= 1 && number <= kMaxFileNumber && files_[number] != nullptr;
}

OpenFile& FileSystem::openEntry(int number) {
    if (!isOpen(number)) throw BasicError(kBadFileNumber);
    return *files_[number];
}

const OpenFile& FileSystem::openEntry(int number) const {
    if (!isOpen(number)) throw BasicError(kBadFileNumber);
    return *files_[number];
}

ItemReader& FileSystem::itemsOf(int number) {
    OpenFile& f = openEntry(number);
    if (f.mode != FileMode::Input) throw BasicError(kBadFileMode);
    return *f.items;
}

bool FileSystem::atEndOfFile(int number) { return itemsOf(number).atEnd(); }

std::string FileSystem::readString(int number) { return itemsOf(number).readString(); }

int FileSystem::readInteger(int number) { return itemsOf(number).readInteger(); }

}  // namespace ds
