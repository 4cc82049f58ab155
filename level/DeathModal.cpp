/*
 * Subscribes once at start-up; if there is no manager then, the content is never hidden.
 */
#include "level/DeathModal.h"

#include "level/GameManage.h"
#include "platform/core/Object.h"

void DeathModal::Started() {
    if (GameManage* manager = GameManage::Instance.get())
        Listen(manager->OnStart, [this] {
            if (platform::Object* o = content.get()) o->SetActive(false);
        });
}
