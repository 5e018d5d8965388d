// One participant's delivery report of a chat message as QML reads it: who, how far the message
// got with them, and since when.
#pragma once

#include "tool/KestrovaEnums.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

class ImdnStatus {
	Q_GADGET
	Q_PROPERTY(QString address MEMBER address)
	Q_PROPERTY(KestrovaEnums::ChatMessageState state MEMBER state)
	Q_PROPERTY(QDateTime lastUpdatedTime MEMBER lastUpdatedTime)
public:
	ImdnStatus() = default;
	ImdnStatus(QString address, KestrovaEnums::ChatMessageState state, QDateTime lastUpdatedTime);

	QString address; // URI only; empty when the core could not name the participant
	// A report of an unnamed participant keeps the state it was asked for.
	KestrovaEnums::ChatMessageState state = KestrovaEnums::ChatMessageState::StateIdle;
	QDateTime lastUpdatedTime; // local time

	bool operator==(const ImdnStatus &other) const;
	bool operator!=(const ImdnStatus &other) const;
};

// A group of reports of one state: {"state": the enum itself, not a number, "count": int}.
QVariant createImdnStatusSingletonVariant(KestrovaEnums::ChatMessageState state, int count);

Q_DECLARE_METATYPE(ImdnStatus)
