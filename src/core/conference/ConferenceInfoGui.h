// QML handle of a meeting: `ConferenceInfoGui {}` is a new meeting; a handle over an existing one
// keeps it alive. The QML engine owns the handle.
#pragma once

#include "ConferenceInfoCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class ConferenceInfoGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ConferenceInfoCore *core READ getCore CONSTANT)
public:
	explicit ConferenceInfoGui(QObject *parent = nullptr);
	explicit ConferenceInfoGui(QSharedPointer<ConferenceInfoCore> core);
	~ConferenceInfoGui() override;

	ConferenceInfoCore *getCore() const;
	QSharedPointer<ConferenceInfoCore> getSharedCore() const;

private:
	QSharedPointer<ConferenceInfoCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
