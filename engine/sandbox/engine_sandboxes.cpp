/*
 * Passes one registry through the separate register functions, so a single call adds the engine's
 * sandboxes.
 */
#include "engine/app/sandbox.h"
#include "engine/sandbox/sandboxes.h"

namespace engine {

void RegisterEngineSandboxes(SandboxRegistry& registry) {
    RegisterHelloSandbox(registry);
    RegisterPhysicsSandboxes(registry);
    RegisterSkeletonSandbox(registry);
    RegisterAudioSandbox(registry);
    RegisterUiSandbox(registry);
}

}  // namespace engine
