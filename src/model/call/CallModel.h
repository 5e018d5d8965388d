// The core-thread model of one call. Only the parameters with which a call is accepted exist so
// far; the calls subsystem completes it (listening to the call and carrying out its requests).
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <memory>

namespace kestrova {
class Call;
class CallParams;
} // namespace kestrova

class CallModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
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
