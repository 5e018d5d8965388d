// One codec for the settings pages, in the UI thread: family, enabled flag and what the core
// says of it. A write of `enabled` is kept here (and marks the codec changed); save() hands it
// to the core. Downloadable codecs derive from it without a model of this kind.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/SafeConnection.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

class PayloadTypeModel;

namespace kestrova {
class PayloadType;
}

class PayloadTypeCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(Family family READ getFamily CONSTANT)
	Q_PROPERTY(int clockRate READ getClockRate WRITE setClockRate NOTIFY clockRateChanged)
	Q_PROPERTY(QString recvFmtp READ getRecvFmtp WRITE setRecvFmtp NOTIFY recvFmtpChanged)
	Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
	Q_PROPERTY(QString mimeType READ getMimeType WRITE setMimeType NOTIFY mimeTypeChanged)
	Q_PROPERTY(QString encoderDescription READ getEncoderDescription WRITE setEncoderDescription NOTIFY
	               encoderDescriptionChanged)
public:
	enum Family { Audio = 0, Video = 1, Text = 2 };
	Q_ENUM(Family)

	// Core thread: the mirror of a core's codec, joined to its model, moved to the UI thread.
	static QSharedPointer<PayloadTypeCore> create(Family family,
	                                              const std::shared_ptr<kestrova::PayloadType> &payloadType);
	PayloadTypeCore(Family family, const std::shared_ptr<kestrova::PayloadType> &payloadType);
	~PayloadTypeCore() override;
	void setSelf(QSharedPointer<PayloadTypeCore> me);

	Family getFamily() const;
	bool isDownloadable() const;
	int getClockRate() const;
	void setClockRate(int clockRate);
	QString getRecvFmtp() const;
	void setRecvFmtp(const QString &recvFmtp);
	bool getEnabled() const;
	QString getMimeType() const;
	void setMimeType(const QString &mimeType);
	QString getEncoderDescription() const;
	void setEncoderDescription(const QString &description);

	// Sends the enabled value to the core once it was changed here (and at every later save).
	Q_INVOKABLE void save();

signals:
	void clockRateChanged();
	void recvFmtpChanged();
	void changed();
	void setEnabled(bool data);
	void enabledChanged();
	void mimeTypeChanged();
	void encoderDescriptionChanged();

protected:
	// For downloadable codecs: no model.
	PayloadTypeCore(Family family, const QString &mimeType, const QString &encoderDescription);
	// Stores the value and announces a real change.
	template <class T> void update(T &field, const T &value, void (PayloadTypeCore::*notify)()) {
		if (field == value) return;
		field = value;
		emit(this->*notify)();
	}

private:
	int mClockRate = 0;
	QString mRecvFmtp;
	Family mFamily = Audio;
	bool mDownloadable = false;
	bool mChanged = false;
	bool mEnabled = false;
	QString mMimeType;
	QString mEncoderDescription;
	std::shared_ptr<PayloadTypeModel> mModel;
	QSharedPointer<SafeConnection<PayloadTypeCore, PayloadTypeModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
