// QML handle of one saved recording; keeps it alive.
#pragma once

#include "core/recording/RecordingCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class RecordingGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(RecordingCore *core READ getCore CONSTANT)
public:
	// Owned by the QML engine; moves itself to the UI thread when made in the core thread.
	explicit RecordingGui(QSharedPointer<RecordingCore> core);
	~RecordingGui() override;

	RecordingCore *getCore() const;

private:
	QSharedPointer<RecordingCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
