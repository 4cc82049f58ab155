#pragma once
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"
#include "platform/storage/Storage.h"

/// How a record file was found when loading it.
enum class RecordFileState {
    Read,        ///< the file was read into the record
    Missing,     ///< there was no file
    Unreadable,  ///< the file could not be read or parsed; it was kept aside (or that was logged as failing)
};

template <class T>
struct LoadedRecord {
    T record;
    RecordFileState state;
};

/// Reads a data file into a blank `T` (its constructor with no arguments), so members missing from the
/// file keep those values. A missing file gives `fresh`; so does an unreadable one, which is first kept
/// aside under a new name so that the next save cannot overwrite it.
template <platform::Record T>
LoadedRecord<T> LoadRecordFile(std::string_view name, T fresh) {
    if (std::optional<std::string> text = platform::ReadDataFile(name)) {
        T record{};
        platform::ReadResult result = platform::ReadRecord(*text, record, name);
        if (result) return {std::move(record), RecordFileState::Read};
        platform::LogError(result.error);
    } else if (!platform::DataFileExists(name)) {
        return {std::move(fresh), RecordFileState::Missing};
    }
    platform::KeepDataFileAside(name);
    return {std::move(fresh), RecordFileState::Unreadable};
}

/// Writes the record to a data file, replacing it whole; false (logged) when the write fails.
template <platform::Record T>
bool SaveRecordFile(std::string_view name, const T& record) {
    return platform::WriteDataFile(name, platform::WriteRecord(record));
}
