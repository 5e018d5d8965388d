// Calls and conferences of ToolModel: placing a call with the options the UI chose (or deferring
// it until the default account is registered), conferences of the default account and group
// calls.
#include "ToolModel.h"

#include "model/call/DeferredCallQueue.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/Paths.h"
#include "tool/UtilsBase.h"
#include "tool/file/FileNameLimit.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/conference_params.h>
#include <kestrova/config.h>
#include <kestrova/core.h>

namespace {
const QString Log = QStringLiteral("[ToolModel]: %1");

// A free recording path for a call, in the folder. A call writes its file only as it records, so
// two calls with one peer in one second would otherwise share one, and the second recording
// replace the first: the paths already given count as taken, those of the last minute (a name
// holds its second). The number goes before ".mkv", not before the first dot, so that the
// recordings list still reads the peer of "…_john.doe_ (1).mkv".
QString reserveRecordPath(const QString &folder, const QString &name) {
	constexpr int LastNumber = 99;
	// One at a time: two calls placed at once must not both find the same path free.
	static QMutex lock;
	QMutexLocker locker(&lock);
	const QString wanted = folder + name;
	QString path = wanted;
	if (UtilsBase::pathTaken(path)) {
		const QFileInfo info(name);
		const QString stem = info.completeBaseName();
		const QString suffix = info.suffix();
		path = UtilsBase::getFreeNumberedPath(
		    [&](int n) {
			    const QString tail = QStringLiteral(" (%1).%2").arg(QString::number(n), suffix);
			    return folder + FileNameLimit::leftBytes(stem, FileNameLimit::NameBytes - FileNameLimit::bytes(tail)) +
			           tail;
		    },
		    LastNumber);
		// Ninety-nine recordings of one peer in one second: the last one keeps the name.
		if (path.isEmpty()) path = wanted;
	}
	UtilsBase::reservePath(path);
	return path;
}

// End-to-end rather than point-to-point conferences, as the settings ask.
bool endToEndConferences() {
	const auto settings = SettingsModel::getInstance();
	return settings && settings->getCreateEndToEndEncryptedMeetingsAndGroupCalls();
}
} // namespace

QString ToolModel::newRecordFilePath(const std::shared_ptr<const kestrova::Address> &address) {
	// The user name is the peer's: the file's name follows the rule of every name from outside.
	const QString username = address ? UtilsBase::coreStringToAppString(address->getUsername()) : QString();
	return reserveRecordPath(Paths::getCapturesDirPath(),
	                         FileNameLimit::safeName(UtilsBase::generateSavedFilename(username, QString()) + ".mkv"));
}

ToolModel::CallCreation ToolModel::createCall(const QString &given, const QVariantMap &options,
                                              const QString &transferAddress, const QHash<QString, QString> &headers,
                                              kestrova::MediaEncryption encryption, QString *error, QString *callee) {
	return createCall(readAddress(given), options, transferAddress, headers, encryption, error, callee);
}

ToolModel::CallCreation ToolModel::createCall(const AddressReading &address, const QVariantMap &options,
                                              const QString &transferAddress, const QHash<QString, QString> &headers,
                                              kestrova::MediaEncryption encryption, QString *error, QString *callee) {
	const auto core = CoreModel::currentCore();
	if (!core) {
		qWarning().noquote()
		    << Log.arg("No telephony core: the call to %1 cannot be placed.").arg(LogText::address(address));
		return CallCreation::Failed;
	}
	// Refused now rather than after the registration: an address that is none never will be.
	// What the reading refused is not repeated, not even in the notice: it may hold a password
	// the reading could not tell apart.
	if (!address) {
		qCritical().noquote() << "[ToolModel] The calling address is not an interpretable SIP address: " +
		                             LogText::address(address);
		if (error) *error = tr("call_error_uninterpretable_sip_address");
		return CallCreation::Failed;
	}
	// The user at the host is called: the password a user part may carry is never used, shown
	// nor kept, and the headers, which a link's arguments may be, are no part of the call.
	const auto interpreted = address.callee();
	qInfo().noquote() << "ToolModel: create call with" << LogText::address(interpreted);
	if (callee) *callee = UtilsBase::coreStringToAppString(interpreted->asStringUriOnly());
	const auto account = core->getDefaultAccount();
	if (!account || account->getState() != kestrova::RegistrationState::Ok) {
		// Placed later where it was read now: the log said so.
		CoreModel::getInstance()->getDeferredCalls()->add(
		    {AddressReading{interpreted, address.length}, options, transferAddress, headers, encryption},
		    uriOnly(interpreted));
		return CallCreation::Deferred;
	}
	CoreModel::getInstance()->getDeferredCalls()->placedAgain(uriOnly(interpreted));

	const bool video = options.value(QStringLiteral("localVideoEnabled"), false).toBool();
	const bool meeting = core->findConferenceInformationFromUri(interpreted) != nullptr;
	if (SettingsModel::dndEnabled(core->getConfig())) SettingsModel::setCallToneIndicationsEnabled(core, true);

	auto params = core->createCallParams(nullptr);
	params->enableVideo(video);
	params->enableCamera(video);
	params->setVideoDirection(video ? kestrova::MediaDirection::SendRecv : kestrova::MediaDirection::RecvOnly);
	params->enableMic(options.value(QStringLiteral("microEnabled"), true).toBool());
	// A meeting is always joined with ZRTP, whatever was asked.
	params->setMediaEncryption(meeting ? kestrova::MediaEncryption::ZRTP : encryption);
	if (params->getRecordFile().empty())
		params->setRecordFile(UtilsBase::appStringToCoreString(newRecordFilePath(interpreted)));
	for (auto it = headers.cbegin(); it != headers.cend(); ++it)
		params->addCustomHeader(UtilsBase::appStringToCoreString(it.key()),
		                        UtilsBase::appStringToCoreString(it.value()));
	params->setAccount(account);

	if (core->inviteAddressWithParams(interpreted, params)) return CallCreation::Placed;
	qWarning().noquote() << Log.arg("The core did not place the call to %1.").arg(LogText::address(interpreted));
	return CallCreation::Failed;
}

std::shared_ptr<kestrova::Conference> ToolModel::createConference(const QString &subject, QString *error) {
	const auto core = CoreModel::currentCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	if (!account) {
		qWarning().noquote() << Log.arg("No default account found, can't create group call");
		if (error) *error = tr("group_call_error_no_account");
		return nullptr;
	}
	auto params = core->createConferenceParams(nullptr);
	params->enableVideo(true);
	params->setAccount(account);
	params->setSubject(UtilsBase::appStringToCoreString(subject));
	params->setSecurityLevel(endToEndConferences() ? kestrova::Conference::SecurityLevel::EndToEnd
	                                               : kestrova::Conference::SecurityLevel::PointToPoint);
	params->enableChat(true);
	return core->createConferenceWithParams(params);
}

bool ToolModel::createGroupCall(const QString &subject, const std::list<QString> &participants, QString *error) {
	const auto conference = createConference(subject, error);
	if (!conference) {
		qWarning().noquote() << Log.arg("Could not create group call");
		if (error && error->isEmpty()) *error = tr("group_call_error_creation");
		return false;
	}
	auto params = CoreModel::currentCore()->createCallParams(nullptr);
	params->enableVideo(true);
	params->setVideoDirection(kestrova::MediaDirection::RecvOnly);
	// The core is never handed a null address: a participant that does not interpret is left out.
	std::list<std::shared_ptr<kestrova::Address>> addresses;
	for (const QString &participant : participants) {
		if (const AddressReading address = readAddress(participant))
			addresses.push_back(address.address);
		else
			qWarning().noquote() << Log.arg("Participant `%1` is not an address: left out of the group call.")
			                            .arg(LogText::address(address));
	}
	if (conference->inviteParticipants(addresses, params) != 0) {
		qWarning().noquote() << Log.arg("Failed to invite participants into group call");
		if (error) *error = tr("group_call_error_participants_invite");
	}
	return true;
}
