#pragma once

namespace ds {

// The kinds of call the file layer makes to the host file system.
enum class HostOperation {
    List,    // reading a directory to find a name
    Open,    // opening an existing file
    Create,  // creating a file
    Read,    // reading one block
    Write,   // writing one block
    Commit,  // flushing a finished file and putting it in place
};

// The one place where a failure of the host (an errno value) becomes one of
// the program's error numbers.
int errorNumberFor(HostOperation operation, int hostError);

// Raises the error for a failed host call.
[[noreturn]] void raiseHostError(HostOperation operation, int hostError);

}  // namespace ds
