// The core-thread model of one call. Only the call it wraps, its conference and the parameters
// with which a call is accepted exist so far; the calls subsystem completes it (listening to the
// call and carrying out its requests).
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <kestrova/call.h>
#include <memory>

namespace kestrova {
class Conference;
}

class CallModel : public ::Listener<kestrova::Call, kestrova::CallListener>, public AbstractObject {
	Q_OBJECT
public:
	// The call is the model's monitor; no listener is registered on it yet.
	explicit CallModel(const std::shared_ptr<kestrova::Call> &call, QObject *parent = nullptr);

	// The conference the call belongs to; null when it belongs to none.
	std::shared_ptr<kestrova::Conference> getConference() const;

	// The parameters for accepting the call: the core's defaults, the local account the call
	// was made to, video as the settings say, the camera as withVideo says, and a record file in
	// the captures folder.
	static std::shared_ptr<kestrova::CallParams> createAcceptParams(const std::shared_ptr<kestrova::Call> &call,
	                                                                bool withVideo);
	// Video follows the global video setting; the direction sends only when enable (or screen
	// sharing) asks for it.
	static void activateLocalVideo(std::shared_ptr<kestrova::CallParams> &params, bool enable);

	DECLARE_ABSTRACT_OBJECT
};
