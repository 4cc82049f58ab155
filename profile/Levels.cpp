/*
 * Saves the progress to the file its own path member names.
 */
#include "profile/Levels.h"

#include "profile/RecordFile.h"

bool Levels::Update() const { return SaveRecordFile(path, *this); }
