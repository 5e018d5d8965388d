// UI-side mirror of a call. Stand-in of the calls subsystem: the call's identifier, direction,
// remote address and state, and the two requests that the shortcuts and the notification
// windows use.
#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace kestrova {
class Call;
}

class CallCore : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString callId READ getCallId CONSTANT)
	Q_PROPERTY(int state READ getState NOTIFY stateChanged)
	Q_PROPERTY(int dir READ getDir CONSTANT)
	Q_PROPERTY(QString remoteAddress READ getRemoteAddress CONSTANT)
public:
	// What the core says of a call, read in the core thread.
	struct Data {
		QString callId; // the call log's
		int state = 0;  // a KestrovaEnums::CallState value
		int dir = 0;    // a KestrovaEnums::CallDir value (1 incoming)
		QString remoteAddress;
	};
	static Data read(const std::shared_ptr<kestrova::Call> &call);
	// The mirror of a call, made in the core thread and handed to the UI thread.
	static QSharedPointer<CallCore> create(const std::shared_ptr<kestrova::Call> &call);
	// Whether a call in that state is over (End, Error or Released).
	static bool isEnded(int state);

	explicit CallCore(QObject *parent = nullptr);
	explicit CallCore(const Data &data, QObject *parent = nullptr);

	QString getCallId() const;
	void setCallId(const QString &callId);
	int getState() const;
	void setState(int state);
	int getDir() const;
	QString getRemoteAddress() const;

signals:
	void stateChanged();
	void lAccept(bool withVideo);
	void lDecline();

private:
	Data mData;
};
