// QML handle of a meeting. Stand-in of the conferences subsystem: the handle the calls window is
// given, and the one over a meeting mirror that keeps it alive (owned by the QML engine).
#pragma once

#include "ConferenceInfoCore.h"

#include <QObject>
#include <QQmlEngine>
#include <QSharedPointer>

class ConferenceInfoGui : public QObject {
	Q_OBJECT
public:
	explicit ConferenceInfoGui(QObject *parent = nullptr) : QObject(parent) {
	}
	explicit ConferenceInfoGui(QSharedPointer<ConferenceInfoCore> core) : mCore(std::move(core)) {
		QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	}

	QSharedPointer<ConferenceInfoCore> getCore() const {
		return mCore;
	}

private:
	QSharedPointer<ConferenceInfoCore> mCore;
};
