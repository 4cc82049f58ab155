/*
 * Keeps one pointer per phone service and returns it by reference, so the same call reads or
 * installs it; nothing here deletes the service.
 */
#include "platform/sdk/Sdks.h"

namespace platform {

AdsSdk*& Sdks::ads() {
    // Starts null before any code runs, so even calls during static initialisation can set it.
    static AdsSdk* sdk = nullptr;
    return sdk;
}
AnalyticsSdk*& Sdks::analytics() {
    static AnalyticsSdk* sdk = nullptr;
    return sdk;
}
GameServicesSdk*& Sdks::gameServices() {
    static GameServicesSdk* sdk = nullptr;
    return sdk;
}
ReviewSdk*& Sdks::review() {
    static ReviewSdk* sdk = nullptr;
    return sdk;
}
StoreSdk*& Sdks::store() {
    static StoreSdk* sdk = nullptr;
    return sdk;
}

}  // namespace platform
