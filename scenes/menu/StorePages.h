#pragma once

class Client;

/// Hands the profile holder the templates of the pages it opens over a scene: the skill store,
/// the upgrade page, the skin store and the cash page. A page whose template is still empty is
/// not opened; the holder logs the tap instead.
void GiveStorePages(Client& client);
