// The room engine's test fixture, compiled into this binary as well: the episode tests play real episode
// classes over the same scratch resources, recording services and stepped stage.
#include "game/room/RoomFixture.cpp"  // NOLINT(bugprone-suspicious-include)
