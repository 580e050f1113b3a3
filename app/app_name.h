#pragma once
// The name the game goes by on disk: its per-user data folder and its installed
// share folder (as the install rules in CMakeLists.txt name it).

namespace app {

inline constexpr const char* APP_NAME = "xenopsy";

}  // namespace app
