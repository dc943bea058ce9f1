// The id of this build: the source commit, with a digest of any uncommitted changes. Builds of the
// same sources share it whatever their preset; recordings carry it.
#pragma once

namespace engine {

const char* BuildId();

}  // namespace engine
