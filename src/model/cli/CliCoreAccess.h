// What the command handlers need of the telephony core: whether it runs, a signal at each
// change of its global state, and the few actions the commands take. The interpreter holds one
// access; this base stands for a core that never runs, and the driver's access replaces it.
// Lives and is used in the core thread.
#pragma once

#include "model/tool/AddressReader.h"

#include <QObject>
#include <QString>
#include <memory>

namespace kestrova {
class Address;
}

class CliCoreAccess : public QObject {
	Q_OBJECT
public:
	enum class CallAction { Terminate, Accept, Decline };

	using QObject::QObject;

	// True while the core exists and its global state is On.
	virtual bool isCoreOn() const;
	// The domain at which a number or a name alone is called: the default account's; none here.
	virtual QString defaultDomain() const;
	// The one reading of an address text, at that domain.
	AddressReading readAddress(const QString &address) const;

	// Starts remote provisioning from a URL or file name (asking the user first when told to).
	virtual void useFetchConfig(const QString &path, bool askForConfirmation);
	// Places a call to the address with the default account's settings.
	virtual void createCall(const QString &address);
	virtual void terminateAllCalls();
	// Acts on the current call, or on the call of a remote address; false when there is none.
	virtual bool actOnCurrentCall(CallAction action);
	virtual bool actOnCallOf(const std::shared_ptr<const kestrova::Address> &remote, CallAction action);

signals:
	// Any change of the core's global state; commands waiting for the core test again then.
	void globalStateChanged();
};
