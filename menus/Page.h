#pragma once
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

/// Marks the root of a page opened over a scene (the store pages): the back key closes the page
/// opened last, through `Client::CloseTopPage`.
class Page : public platform::Component {
public:
    /// Removes the page.
    void Close() { engine().Destroy(object()); }
};
