// The QML handle of a sound player ("SoundPlayerGui"): QML creates one, which creates its mirror,
// or receives one over an existing mirror. It keeps the mirror alive.
#pragma once

#include "core/player/SoundPlayerCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class SoundPlayerGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(SoundPlayerCore *core READ getCore CONSTANT)
	Q_PROPERTY(QString source READ getSource WRITE setSource NOTIFY sourceChanged)
public:
	// QML's constructor: a new mirror whose signals the handle repeats.
	explicit SoundPlayerGui(QObject *parent = nullptr);
	// Over an existing mirror, owned by the QML engine; repeats nothing.
	explicit SoundPlayerGui(QSharedPointer<SoundPlayerCore> core);
	~SoundPlayerGui() override;

	SoundPlayerCore *getCore() const;
	QString getSource() const;
	void setSource(const QString &source);

signals:
	void sourceChanged();
	void stopped();
	void positionChanged();
	void errorChanged(QString error);
	void eofReached();

private:
	QSharedPointer<SoundPlayerCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
