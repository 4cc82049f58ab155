/*
 * Puts the picked piece in the session's hand and destroys the page.
 */
#include "editor/PalettePage.h"

#include "editor/EditorSession.h"
#include "platform/core/Engine.h"

void PalettePage::Pick(const Piece& piece) {
    if (EditorSession* session = Session()) session->Use(piece);
    engine().Destroy(object());
}
