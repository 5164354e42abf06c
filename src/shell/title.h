// The title animation, shown once before the content is loaded.
#pragma once

void show_title();
