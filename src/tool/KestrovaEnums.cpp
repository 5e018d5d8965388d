/*
 * Turns enum values into display texts, core values and QML entries, and some of them back. Texts
 * come from tables searched by value and translated at each call, from Qt's meta-object data where
 * the enumerator's own name will do, or from fixed words in a switch. A value that none of these
 * knows gives an empty text, except a layout, which reads as audio only. The QML entries are built
 * on these texts. No state is kept here, but registerMetaTypes has to run before QML that imports
 * the module is loaded.
 */
#include "KestrovaEnums.h"

#include "tool/Constants.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QQmlEngine>

namespace KestrovaEnums {
namespace {

struct Text {
	int value;
	// When no catalogue has an entry for it, translate returns this identifier itself, so a known
	// value still gets a text that is not empty.
	const char *id;
};

// Translated texts of the context "QObject", looked up by value.
QString translated(const Text *table, size_t size, int value) {
	for (size_t i = 0; i < size; ++i)
		if (table[i].value == value) return QCoreApplication::translate("QObject", table[i].id);
	// An empty text tells callers that the value has no row; toString(ConferenceLayout) and
	// toVariant(MediaEncryption) rely on it.
	return {};
}

// Takes the row count from the array type, so a row can be added without a size to update.
template <size_t N> QString translated(const Text (&table)[N], int value) {
	return translated(table, N, value);
}

// The enumerator's own name, untranslated; empty for a value out of range.
template <typename E> QString keyOf(E data) {
	return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(data)));
}

// QT_TRANSLATE_NOOP only marks the identifier for the translation tools; the lookup happens in
// translated(), so the text follows the translators installed at that moment. Rows are matched by
// value, so their order is free.
const Text MediaEncryptionTexts[] = {
    {int(MediaEncryption::None), QT_TRANSLATE_NOOP("QObject", "media_encryption_none")},
    {int(MediaEncryption::Srtp), QT_TRANSLATE_NOOP("QObject", "media_encryption_srtp")},
    {int(MediaEncryption::Zrtp), QT_TRANSLATE_NOOP("QObject", "media_encryption_post_quantum")},
    {int(MediaEncryption::Dtls), QT_TRANSLATE_NOOP("QObject", "media_encryption_dtls")},
};

const Text ChatMessageStateTexts[] = {
    {int(ChatMessageState::StateIdle), QT_TRANSLATE_NOOP("QObject", "message_state_idle")},
    {int(ChatMessageState::StateInProgress), QT_TRANSLATE_NOOP("QObject", "message_state_in_progress")},
    {int(ChatMessageState::StateDelivered), QT_TRANSLATE_NOOP("QObject", "message_state_delivered")},
    {int(ChatMessageState::StateNotDelivered), QT_TRANSLATE_NOOP("QObject", "message_state_not_delivered")},
    {int(ChatMessageState::StateFileTransferError), QT_TRANSLATE_NOOP("QObject", "message_state_file_transfer_error")},
    {int(ChatMessageState::StateFileTransferDone), QT_TRANSLATE_NOOP("QObject", "message_state_file_transfer_done")},
    {int(ChatMessageState::StateDeliveredToUser), QT_TRANSLATE_NOOP("QObject", "message_state_delivered_to_user")},
    {int(ChatMessageState::StateDisplayed), QT_TRANSLATE_NOOP("QObject", "message_state_displayed")},
    // Two underscores: the catalogues use this identifier.
    {int(ChatMessageState::StateFileTransferInProgress),
     QT_TRANSLATE_NOOP("QObject", "message_state_file_transfer__in_progress")},
    {int(ChatMessageState::StatePendingDelivery), QT_TRANSLATE_NOOP("QObject", "message_state_pending_delivery")},
    {int(ChatMessageState::StateFileTransferCancelling),
     QT_TRANSLATE_NOOP("QObject", "message_state_file_transfer_cancelling")},
};

// AudioOnly has no row on purpose: its lookup fails and toString falls back to AudioOnlyText.
const Text ConferenceLayoutTexts[] = {
    {int(ConferenceLayout::Grid), QT_TRANSLATE_NOOP("QObject", "conference_layout_grid")},
    {int(ConferenceLayout::ActiveSpeaker), QT_TRANSLATE_NOOP("QObject", "conference_layout_active_speaker")},
};
const char *const AudioOnlyText = QT_TRANSLATE_NOOP("QObject", "conference_layout_audio_only");

const Text CallDirTexts[] = {
    {int(CallDir::Outgoing), QT_TRANSLATE_NOOP("QObject", "outgoing")},
    {int(CallDir::Incoming), QT_TRANSLATE_NOOP("QObject", "incoming")},
};

} // namespace

void registerMetaTypes() {
	qRegisterMetaType<CallState>();
	qRegisterMetaType<CallStatus>();
	qRegisterMetaType<SecurityLevel>();
	qRegisterMetaType<ConferenceSecurityLevel>();
	qRegisterMetaType<ChatMessageState>();
	qRegisterMetaType<ChatRoomState>();
	qRegisterMetaType<ConferenceLayout>();
	qRegisterMetaType<ConferenceInfoState>();
	qRegisterMetaType<ConferenceSchedulerState>();
	qRegisterMetaType<EventLogType>();
	qRegisterMetaType<FriendCapability>();
	qRegisterMetaType<MediaEncryption>();
	qRegisterMetaType<ParticipantDeviceState>();
	qRegisterMetaType<PlaybackState>();
	qRegisterMetaType<RecorderState>();
	qRegisterMetaType<RegistrationState>();
	qRegisterMetaType<TunnelMode>();
	qRegisterMetaType<TransportType>();
	qRegisterMetaType<VideoSourceScreenSharingType>();
	qRegisterMetaType<Presence>();
	// Exposes every enum declared with Q_ENUM_NS, including those without a line above, such as
	// Reason. QML can read the values, but trying to create an object fails with the last argument
	// as its message.
	qmlRegisterUncreatableMetaObject(staticMetaObject, Constants::MainQmlUri, 1, 0, "KestrovaEnums", "Only enums");
}

// AudioOnly (2) is replaced before the cast, because the core has no such number; Grid (0) and
// ActiveSpeaker (1) pass through unchanged.
kestrova::Conference::Layout toKestrova(const ConferenceLayout &data) {
	return data == ConferenceLayout::AudioOnly ? kestrova::Conference::Layout::Grid
	                                           : static_cast<kestrova::Conference::Layout>(data);
}

// An AudioOnly layout sent to the core comes back as Grid, so a caller that needs the difference
// must remember it.
ConferenceLayout fromKestrova(const kestrova::Conference::Layout &data) {
	return static_cast<ConferenceLayout>(data);
}

// Mapped by name, since Qt's numbers do not follow severity: QtInfoMsg is 4, above QtFatalMsg at
// 3.
kestrova::LogLevel toKestrova(const QtMsgType &data) {
	switch (data) {
	case QtDebugMsg:
		return kestrova::LogLevel::Debug;
	case QtWarningMsg:
		return kestrova::LogLevel::Warning;
	case QtCriticalMsg:
		return kestrova::LogLevel::Error;
	case QtFatalMsg:
		return kestrova::LogLevel::Fatal;
	case QtInfoMsg:
		return kestrova::LogLevel::Message;
	}
	// Reached only by a number outside Qt's five message types.
	return kestrova::LogLevel::Trace;
}

QtMsgType fromKestrova(const kestrova::LogLevel &data) {
	switch (data) {
	case kestrova::LogLevel::Debug:
		return QtDebugMsg;
	case kestrova::LogLevel::Warning:
		return QtWarningMsg;
	case kestrova::LogLevel::Error:
		return QtCriticalMsg;
	case kestrova::LogLevel::Fatal:
		return QtFatalMsg;
	// Message and Trace both end here, so Trace does not survive a round trip: it becomes
	// QtInfoMsg, then Message.
	default:
		return QtInfoMsg;
	}
}

QString toString(MediaEncryption data) {
	return translated(MediaEncryptionTexts, int(data));
}

QString toString(const ChatMessageState &data) {
	return translated(ChatMessageStateTexts, int(data));
}

QString toString(ConferenceLayout data) {
	const QString text = translated(ConferenceLayoutTexts, int(data));
	// Grid (0) finds its row and keeps its text; AudioOnly (2), or a stray 7, finds none and gets
	// the audio-only text.
	return text.isEmpty() ? QCoreApplication::translate("QObject", AudioOnlyText) : text;
}

QString toString(const CallDir &data) {
	return translated(CallDirTexts, int(data));
}

// Gives the name as written in the enum, so value 2 reads "Missed" in any language.
QString toString(const CallStatus &data) {
	return keyOf(data);
}

// Takes the core's own type, unlike its neighbours, and its words are not translated.
QString toString(const kestrova::Conference::SecurityLevel &level) {
	switch (level) {
	case kestrova::Conference::SecurityLevel::None:
		return "None";
	case kestrova::Conference::SecurityLevel::PointToPoint:
		return "Point to point";
	case kestrova::Conference::SecurityLevel::EndToEnd:
		return "End to end";
	}
	return {};
}

QString toString(const TransportType &type) {
	switch (type) {
	case TransportType::Udp:
		return "UDP";
	case TransportType::Tcp:
		return "TCP";
	case TransportType::Tls:
		return "TLS";
	case TransportType::Dtls:
		return "DTLS";
	}
	return {};
}

// Every branch writes through the pointer, so it must not be null. "tls" gives Tls; "sctp", an
// empty text or " tcp" with its blank gives Udp, as nothing is trimmed.
void fromString(const QString &text, TransportType *transport) {
	const QString upper = text.toUpper();
	if (upper == "TCP")
		*transport = TransportType::Tcp;
	else if (upper == "UDP")
		*transport = TransportType::Udp;
	else if (upper == "TLS")
		*transport = TransportType::Tls;
	else if (upper == "DTLS")
		*transport = TransportType::Dtls;
	else
		*transport = TransportType::Udp;
}

// The name is what gets stored, so renaming an enumerator makes texts saved earlier read as
// Undefined.
QString toString(Presence data) {
	return keyOf(data);
}

Presence fromString(const QString &text) {
	bool ok = false;
	const int value = QMetaEnum::fromType<Presence>().keyToValue(text.toUtf8().constData(), &ok);
	// The flag decides, not the number: keyToValue returns -1 for an unknown key, which is no
	// Presence. "Busy" gives 2, while "busy" gives Undefined.
	return ok ? Presence(value) : Presence::Undefined;
}

// A value without a text gives an empty map rather than an entry with a blank name.
QVariantMap toVariant(MediaEncryption data) {
	const QString text = toString(data);
	if (text.isEmpty()) return {};
	return {{"id", QVariant::fromValue(data)}, {"display_name", text}};
}

// Needs no such check, because toString gives a text for any layout.
QVariantMap toVariant(ConferenceLayout data) {
	return {{"id", QVariant::fromValue(data)}, {"display_name", toString(data)}};
}

namespace {
// The element type picks the toVariant overload, so another enum needs its own overload first.
// Order and duplicates are kept, and a value whose map is empty still takes its place in the list.
template <typename E> QVariantList toVariantList(const QList<E> &list) {
	QVariantList result;
	for (auto data : list)
		result << toVariant(data);
	return result;
}
} // namespace

// The template is local to this file, so each list type it serves gets a named function for
// callers outside.
QVariantList mediaEncryptionsToVariant(QList<MediaEncryption> list) {
	return toVariantList(list);
}

QVariantList conferenceLayoutsToVariant(QList<ConferenceLayout> list) {
	return toVariantList(list);
}

} // namespace KestrovaEnums
