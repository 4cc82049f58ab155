/*
 * Keeps the piece in hand, the recent pieces and the level's file in one session, which the
 * profile holder owns and Session makes on first request.
 */
#include "editor/EditorSession.h"

#include <algorithm>

#include "profile/Client.h"

namespace {
constexpr std::size_t kRecentPieces = 3;
}

void EditorSession::Use(const Piece& piece) {
    editing.piece = piece;
    if (editing.tool == LevelEditing::Tool::Erase) editing.tool = LevelEditing::Tool::Place;
    // Removing the piece first keeps it listed once: using B with A, B, C gives B, A, C.
    std::erase(recent, piece);
    recent.insert(recent.begin(), piece);
    if (recent.size() > kRecentPieces) recent.resize(kRecentPieces);
}

void EditorSession::Open(LevelDraft draft, std::string savedAs) {
    editing.Replace(std::move(draft));
    file = std::move(savedAs);
    // Follows Replace, so the mark falls on the new draft.
    if (!file.empty()) editing.MarkSaved();
}

EditorSession* Session() {
    Client* client = Client::Instance.get();
    if (!client) return nullptr;
    if (!client->editorSession) {
        client->editorSession = std::make_shared<EditorSession>();
        // The first piece in hand: a blue block of one hit point.
        client->editorSession->Use({Piece::Kind::Block, 2, 1});
    }
    return client->editorSession.get();
}
