#pragma once

namespace platform {

class AdsSdk;
class AnalyticsSdk;
class GameServicesSdk;
class ReviewSdk;
class StoreSdk;

/// The phone services the game talks to. The app installs local implementations at start-up,
/// tests install scripted doubles; a service left unset is simply absent (nullptr).
struct Sdks {
    static AdsSdk*& ads();
    static AnalyticsSdk*& analytics();
    static GameServicesSdk*& gameServices();
    static ReviewSdk*& review();
    static StoreSdk*& store();
};

}  // namespace platform
