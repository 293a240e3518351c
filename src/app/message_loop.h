#pragma once

struct root;
class SceneMachine;

// Pumps at most one message per pass and runs one scene step per pass until
// the quit message is removed.
void runMessageLoop(root& app, SceneMachine& machine);
