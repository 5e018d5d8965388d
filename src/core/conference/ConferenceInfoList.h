// The shared list of meetings. Stand-in of the conferences subsystem: rows only.
#pragma once

#include "tool/proxy/ListProxy.h"

#include <QSharedPointer>

class ConferenceInfoList : public ListProxy {
	Q_OBJECT
public:
	static QSharedPointer<ConferenceInfoList> create();

	explicit ConferenceInfoList(QObject *parent = nullptr);
};
