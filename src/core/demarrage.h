// Start-up and the window loop.
#pragma once

void Main();
