// Display texts of two shared enums for QML (singleton "EnumsToStringCpp").
#pragma once

#include "KestrovaEnums.h"

#include <QObject>

class EnumsToString : public QObject {
	Q_OBJECT
public:
	explicit EnumsToString(QObject *parent = nullptr);

	Q_INVOKABLE QString dirToString(KestrovaEnums::CallDir data);
	Q_INVOKABLE QString statusToString(KestrovaEnums::CallStatus data);
};
