// Static helpers of the telephony layer, run in the core thread. This part holds the rich-text
// form of message texts; the lookups, creation and summary helpers join it later.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

#include <kestrova/media.h>

namespace kestrova {
class Address;
class ChatRoom;
class Config;
class Friend;
} // namespace kestrova

class ToolModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// The contact behind an address. The contact caches and the core's friend lists are not
	// reachable from here yet, so there is none to find.
	static std::shared_ptr<kestrova::Friend>
	findFriendByAddress(const std::shared_ptr<const kestrova::Address> &address);

	// The product part of the SIP user agent: "<product>/<version> (<device>) <os>/<version>
	// Qt/<version> KestrovaSDK", the device name with its backslashes and parentheses escaped,
	// without apostrophes.
	static QString computeUserAgent(const std::shared_ptr<kestrova::Config> &config);

	// The text as a paragraph of rich text: escaped, links as anchors (unless the option
	// "noLink" is true), mentions of the room's participants as "mention:" anchors and the
	// occurrences of textToBold in bold. Only plain text is ever searched for mentions and
	// bold parts, so neither can reach into markup. chatRoom may be null (no mentions).
	static QString encodeTextToQmlRichFormat(const QString &text, const QString &textToBold, const QVariantMap &options,
											 const std::shared_ptr<kestrova::ChatRoom> &chatRoom);
	// `text` escaped with the occurrences of `part` in bold (see Utils::boldTextPart).
	static QString boldTextPart(const QString &text, const QString &part);

	// Audio devices (ToolModelAudio.cpp). The first of the core's devices with that exact
	// identifier and that capability; null without a core or a match.
	static std::shared_ptr<kestrova::AudioDevice> findAudioDevice(const QString &id,
	                                                              kestrova::AudioDevice::Capabilities capability);
	// {"id", "display_name"} of a device; a null device has an empty id and the unknown-device name.
	static QVariantMap createVariant(const std::shared_ptr<const kestrova::AudioDevice> &device);

	DECLARE_ABSTRACT_OBJECT
};
