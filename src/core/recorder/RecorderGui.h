// The QML handle of a voice recorder ("RecorderGui"): QML creates one, which creates its mirror,
// or receives one over an existing mirror. It keeps the mirror alive.
#pragma once

#include "core/recorder/RecorderCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class RecorderGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(RecorderCore *core READ getCore CONSTANT)
public:
	// QML's constructor: a new mirror whose errorChanged, stateChanged and ready the handle repeats.
	explicit RecorderGui(QObject *parent = nullptr);
	// Over an existing mirror, owned by the QML engine; repeats nothing.
	explicit RecorderGui(QSharedPointer<RecorderCore> core);
	~RecorderGui() override;

	RecorderCore *getCore() const;
	QSharedPointer<RecorderCore> getSharedCore() const;
	// Closed without a mirror.
	KestrovaEnums::RecorderState getState() const;

signals:
	void errorChanged(QString error);
	void ready();
	void stateChanged(KestrovaEnums::RecorderState state);

private:
	QSharedPointer<RecorderCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
