#pragma once
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"
#include "platform/storage/Storage.h"

/// How a record file was found when loading it.
enum class RecordFileState {
    Read,        ///< the file was read into the record (a copy was kept aside if some value did not fit)
    Missing,     ///< there was no file
    Unreadable,  ///< not JSON, not an object or too large: kept aside (or that was logged as failing)
    ReadFailed,  ///< it could not be read at all (permissions, I/O): left alone, and not written this run
};

template <class T>
struct LoadedRecord {
    T record;
    RecordFileState state;
};

/// Reads a data file into a blank `T` (its constructor with no arguments), so members missing from the
/// file keep those values. A missing file gives `fresh`; so does an unreadable one, which is first kept
/// aside under a new name so that the next save cannot overwrite it, and one that cannot be read at
/// all, which storage then refuses to write over. A file read with values that did not fit keeps
/// the rest, and a copy of its bytes is kept aside before any save can drop those values.
template <platform::Record T>
LoadedRecord<T> LoadRecordFile(std::string_view name, T fresh) {
    platform::DataFileContent content = platform::LoadDataFile(name);
    switch (content.status) {
        case platform::DataFileStatus::Missing: return {std::move(fresh), RecordFileState::Missing};
        case platform::DataFileStatus::Failed: return {std::move(fresh), RecordFileState::ReadFailed};
        case platform::DataFileStatus::TooLarge: break;
        case platform::DataFileStatus::Read: {
            T record{};
            platform::ReadResult result = platform::ReadRecord(content.text, record, name);
            if (result) {
                if (!result.complete) platform::CopyDataFileAside(name, content.text);
                return {std::move(record), RecordFileState::Read};
            }
            platform::LogError(result.error);
            break;
        }
    }
    platform::KeepDataFileAside(name);
    return {std::move(fresh), RecordFileState::Unreadable};
}

/// Writes the record to a data file, replacing it whole; false (logged) when the write fails.
template <platform::Record T>
bool SaveRecordFile(std::string_view name, const T& record) {
    return platform::WriteDataFile(name, platform::WriteRecord(record));
}
