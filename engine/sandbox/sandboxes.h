// Registration of each engine sandbox; engine_sandboxes.cpp calls them all.
#pragma once

namespace engine {

class SandboxRegistry;

void RegisterHelloSandbox(SandboxRegistry& registry);
void RegisterPhysicsSandboxes(SandboxRegistry& registry);
void RegisterSkeletonSandbox(SandboxRegistry& registry);
void RegisterAudioSandbox(SandboxRegistry& registry);
void RegisterUiSandbox(SandboxRegistry& registry);

}  // namespace engine
