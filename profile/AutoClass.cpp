/*
 * Writes the auto-play record to the file named by its path.
 */
#include "profile/AutoClass.h"

#include "profile/RecordFile.h"

bool AutoClass::Update() const { return SaveRecordFile(path, *this); }
