// The print job of the main window.
#pragma once

void imprimeDemarre();
