#pragma once
// Resource ids shared by jiagu.rc and the program.
#define JIAGU_ICON 1
#define JIAGU_INPUT_DIALOG 100
#define JIAGU_INPUT_PROMPT 101
#define JIAGU_INPUT_ANSWER 102
