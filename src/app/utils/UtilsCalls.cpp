// Calls and group calls asked for by the UI: handed to the core thread, where ToolModel places
// them; what the user must know comes back as a toast.
#include "Utils.h"

#include "app/App.h"
#include "core/setting/SettingsCore.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"

#include <QDebug>
#include <list>

namespace {
void showError(const QString &message) {
	Utils::showInformationPopup(Utils::tr("information_popup_error_title"), message, false);
}

// The encryption chosen in the settings, for a call that asks for none.
KestrovaEnums::MediaEncryption configuredEncryption() {
	const App *app = App::getInstance();
	const QSharedPointer<SettingsCore> settings = app ? app->getSettings() : nullptr;
	if (!settings) return KestrovaEnums::MediaEncryption::None;
	return KestrovaEnums::MediaEncryption(settings->getMediaEncryption().value(QStringLiteral("id")).toInt());
}

// Runs fn in the core thread; false when there is no driver to run it.
bool postToCore(std::function<void()> fn) {
	const auto driver = CoreModel::getInstance();
	if (!driver) return false;
	ThreadHandoff::post(driver.get(), std::move(fn), Qt::QueuedConnection);
	return true;
}
} // namespace

void Utils::createCall(const QString &sipAddress, const QVariantMap &options,
                       KestrovaEnums::MediaEncryption mediaEncryption, const QString &prepareTransfertAddress,
                       const QVariantMap &headers) {
	if (mediaEncryption == KestrovaEnums::MediaEncryption::None) mediaEncryption = configuredEncryption();
	QHash<QString, QString> headerTexts;
	for (auto it = headers.cbegin(); it != headers.cend(); ++it)
		headerTexts.insert(it.key(), it.value().toString());
	const bool posted = postToCore([sipAddress, options, mediaEncryption, prepareTransfertAddress, headerTexts] {
		// Read once, in the core thread where the default domain is known: the line, the call and
		// the notices all show this reading.
		const AddressReading address = ToolModel::readAddress(sipAddress);
		qInfo().noquote() << "[Utils] create call with uri :" << LogText::address(address)
		                  << KestrovaEnums::toString(mediaEncryption);
		QString message;
		// The notices name the address as called, without its password.
		QString callee;
		switch (ToolModel::createCall(address, options, prepareTransfertAddress, headerTexts,
		                              KestrovaEnums::toKestrova(mediaEncryption), &message, &callee)) {
		case ToolModel::CallCreation::Placed:
			return;
		// Not a failure: the call starts once the account has registered.
		case ToolModel::CallCreation::Deferred:
			showInformationPopup(tr("information_popup_call_pending_title"),
			                     tr("information_popup_call_pending_message").arg(callee), true);
			return;
		case ToolModel::CallCreation::Failed:
			showError(message.isEmpty() ? tr("information_popup_call_not_created_message") : message);
			return;
		}
	});
	if (!posted) showError(tr("information_popup_call_not_created_message"));
}

void Utils::createGroupCall(const QString &subject, const QStringList &participantAddresses) {
	const std::list<QString> participants(participantAddresses.cbegin(), participantAddresses.cend());
	const bool posted = postToCore([subject, participants] {
		QString message;
		// A conference whose invitations failed is still a group call, but the user hears of it.
		if (ToolModel::createGroupCall(subject, participants, &message)) {
			if (!message.isEmpty()) showError(message);
			return;
		}
		showError(message.isEmpty() ? tr("information_popup_group_call_not_created_message") : message);
	});
	if (!posted) showError(tr("information_popup_group_call_not_created_message"));
}

void Utils::playDtmf(const QString &dtmf) {
	const char16_t first = dtmf.isEmpty() ? 0 : dtmf.front().unicode();
	const char character = first <= 0xFF ? char(first) : char(0);
	// Posted, not waited for: a wait would run a nested event loop that the next key re-enters,
	// and would hang the window while the core thread is stuck. One queue keeps the tones' order.
	postToCore([character] {
		if (const auto core = CoreModel::currentCore()) core->playDtmf(character, 200);
	});
}
