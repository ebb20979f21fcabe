// SPDX-License-Identifier: MIT
#include "UnusableFileReason.h"

#include "ValuesFile.h"

namespace velmora {

namespace {

std::string UnreadableReason(TUnreadableCause cause) {
    switch (cause) {
    case TUnreadableCause::Folder:
        return "it is a folder, not a file";
    case TUnreadableCause::SpecialFile:
        return "it is a special file (a pipe, a device or a socket), not a regular file";
    case TUnreadableCause::SecondName:
        return "it has a second name (a hard link), so it may be another user's file linked "
               "into the shared folder";
    case TUnreadableCause::NotPermitted:
        return "you do not have permission to read it";
    case TUnreadableCause::ReadFailed:
        return "reading it failed (an input or output error)";
    case TUnreadableCause::Unknown:
        break;
    }
    return "it may be a folder or a special file, or you may not have permission to read it";
}

} // namespace

std::string UnusableFileReason(TFileReadStatus status, TUnreadableCause cause) {
    switch (status) {
    case TFileReadStatus::Read:
    case TFileReadStatus::Missing:
        return {};
    case TFileReadStatus::SymbolicLink:
        return "it is a symbolic link, which is never followed";
    case TFileReadStatus::TooLarge:
        return "it is larger than any values file (" + std::to_string(MaxValuesFileSize >> 20) +
               " MiB)";
    case TFileReadStatus::Unreadable:
        break;
    }
    return UnreadableReason(cause);
}

} // namespace velmora
