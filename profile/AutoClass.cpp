#include "profile/AutoClass.h"

#include "profile/RecordFile.h"

void AutoClass::PlayTheWholeRun() {
    if (!_wholeRun) _ownSwitch = autoisActive;
    _wholeRun = true;
    autoisActive = true;
}

void AutoClass::EndTheWholeRun() {
    _wholeRun = false;
    autoisActive = false;
}

bool AutoClass::Update() const {
    if (!_wholeRun) return SaveRecordFile(path, *this);
    // The run's own auto-play never reaches the file, so nothing is left to undo if it is killed.
    AutoClass own(_ownSwitch, autotime);
    own.path = path;
    return own.Update();
}
