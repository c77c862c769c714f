// Precompiled header: the Qt headers used throughout the program.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtPrintSupport>
#include <QtSql>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>
#include <array>
#endif
