// Enums shared by the program's classes and the QML pages (the part the style look-ups need;
// the enums issue completes the namespace with the other enums and their conversions).
#pragma once

#include <QObject>

namespace KestrovaEnums {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class Presence : int { Undefined = 0, Online = 1, Busy = 2, DoNotDisturb = 3, Offline = 4, Away = 5 };
Q_ENUM_NS(Presence)

enum class RegistrationState : int { None = 0, Progress = 1, Ok = 2, Cleared = 3, Failed = 4, Refreshing = 5 };
Q_ENUM_NS(RegistrationState)

} // namespace KestrovaEnums
