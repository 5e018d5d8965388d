// The account's parameters: every change works on a copy of the current parameters that is then
// applied to the account, and is announced with the value as the caller gave it.
#include "AccountModel.h"

#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/tool/AddressReader.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <iterator>
#include <kestrova/address.h>
#include <kestrova/core.h>
#include <kestrova/dial_plan.h>
#include <kestrova/factory.h>
#include <kestrova/nat_policy.h>

namespace {
QString text(const std::string &value) {
	return UtilsBase::coreStringToAppString(value);
}

QString uriOnly(const std::shared_ptr<const kestrova::Address> &address) {
	return address ? text(address->asStringUriOnly()) : QString();
}

struct AddressRefusal {
	const char *messageId; // translated in the context "AccountModel", %1: the text
	const char *warning;   // logged before the text; none for the outbound proxy
};

// Indexed by AccountModel::AddressSetting.
constexpr AddressRefusal AddressRefusals[] = {
    {QT_TRANSLATE_NOOP("AccountModel", "set_mwi_server_address_failed_error_message"),
     "Unable to set MWI address, failed creating address from"},
    {QT_TRANSLATE_NOOP("AccountModel", "set_voicemail_address_failed_error_message"),
     "Unable to set VoicemailAddress, failed creating address from"},
    {QT_TRANSLATE_NOOP("AccountModel", "set_conference_factory_address_failed_error_message"),
     "Unable to set ConferenceFactoryAddress address, failed creating address from"},
    {QT_TRANSLATE_NOOP("AccountModel", "set_audio_conference_factory_address_failed_error_message"),
     "Unable to set AudioVideoConferenceFactoryAddress address, failed creating address from"},
    {QT_TRANSLATE_NOOP("AccountModel", "set_server_address_failed_error_message"),
     "Unable to set ServerAddress, failed creating address from"},
    {QT_TRANSLATE_NOOP("AccountModel", "set_outbound_proxy_uri_failed_error_message"), nullptr},
};
} // namespace

template <class Change> int AccountModel::changeParams(Change change) {
	const auto current = params();
	if (!current) return -1;
	auto copy = current->clone();
	change(*copy);
	return mMonitor->setParams(copy);
}

bool AccountModel::interpretAddress(const QString &value, AddressSetting setting, bool emptyClears,
                                    std::shared_ptr<const kestrova::Address> *address) {
	address->reset();
	if (emptyClears && value.isEmpty()) return true;
	if (setting == AddressSetting::OutboundProxy) {
		*address = kestrova::Factory::get()->createAddress(UtilsBase::appStringToCoreString(value));
	} else if (const auto core = CoreModel::currentCore()) {
		*address = core->interpretUrl(UtilsBase::appStringToCoreString(value), false);
	}
	if (*address) return true;
	const AddressRefusal &refusal = AddressRefusals[int(setting)];
	emit setValueFailed(QCoreApplication::translate("AccountModel", refusal.messageId).arg(value));
	// The text typed was refused: the log shows its length alone.
	if (refusal.warning)
		qWarning().noquote() << refusal.warning << LogText::address(AddressReading{nullptr, value.size()});
	return false;
}

std::shared_ptr<kestrova::NatPolicy> AccountModel::natPolicyOf(kestrova::AccountParams &copy) const {
	if (auto policy = copy.getNatPolicy()) return policy;
	const auto core = mMonitor ? mMonitor->getCore() : nullptr;
	return core ? core->createNatPolicy() : std::make_shared<kestrova::NatPolicy>();
}

// Getters -----------------------------------------------------------------------------------

kestrova::TransportType AccountModel::getTransport() const {
	const auto current = params();
	return current ? current->getTransport() : kestrova::TransportType::Udp;
}

QString AccountModel::getRegistrarUri() const {
	const auto current = params();
	return uriOnly(current ? current->getServerAddress() : nullptr);
}

QString AccountModel::getOutboundProxyUri() const {
	const auto current = params();
	const auto routes = current ? current->getRoutesAddresses() : std::list<std::shared_ptr<const kestrova::Address>>();
	return routes.empty() ? QString() : uriOnly(routes.front());
}

bool AccountModel::getOutboundProxyEnabled() const {
	const auto current = params();
	return current && current->outboundProxyEnabled();
}

QString AccountModel::getStunServer() const {
	const auto current = params();
	const auto policy = current ? current->getNatPolicy() : nullptr;
	return policy ? text(policy->getStunServer()) : QString();
}

bool AccountModel::getIceEnabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto current = params();
	const auto policy = current ? current->getNatPolicy() : nullptr;
	return policy && policy->iceEnabled();
}

bool AccountModel::getAvpfEnabled() const {
	const auto current = params();
	return current && current->getAvpfMode() == kestrova::AVPFMode::Enabled;
}

bool AccountModel::getBundleModeEnabled() const {
	const auto current = params();
	return current && current->rtpBundleEnabled();
}

int AccountModel::getExpire() const {
	const auto current = params();
	return current ? current->getExpires() : 0;
}

QString AccountModel::getConferenceFactoryAddress() const {
	const auto current = params();
	return uriOnly(current ? current->getConferenceFactoryAddress() : nullptr);
}

QString AccountModel::getAudioVideoConferenceFactoryAddress() const {
	const auto current = params();
	return uriOnly(current ? current->getAudioVideoConferenceFactoryAddress() : nullptr);
}

QString AccountModel::getLimeServerUrl() const {
	const auto current = params();
	return current ? text(current->getLimeServerUrl()) : QString();
}

QString AccountModel::getCcmpServerUrl() const {
	const auto current = params();
	return current ? text(current->getCcmpServerUrl()) : QString();
}

QString AccountModel::getVoicemailAddress() const {
	const auto current = params();
	return uriOnly(current ? current->getVoicemailAddress() : nullptr);
}

QString AccountModel::getMwiServerAddress() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto current = params();
	const auto address = current ? current->getMwiServerAddress() : nullptr;
	return address ? text(address->asString()) : QString();
}

// Setters -----------------------------------------------------------------------------------

void AccountModel::setTransport(kestrova::TransportType transport, bool apply) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto current = params();
	const auto server = current ? current->getServerAddress() : nullptr;
	if (!server) return;
	auto copy = current->clone();
	auto address = server->clone();
	address->setTransport(transport);
	copy->setServerAddress(address);
	if (apply) mMonitor->setParams(copy);
	emit transportChanged(transport);
	emit registrarUriChanged(text(address->asString()));
}

void AccountModel::setRegistrarUri(const QString &uri) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	std::shared_ptr<const kestrova::Address> address;
	if (!interpretAddress(uri, AddressSetting::Registrar, false, &address)) return;
	changeParams([&](kestrova::AccountParams &copy) { copy.setServerAddress(address); });
	emit registrarUriChanged(uri);
	emit transportChanged(address->getTransportType());
}

void AccountModel::setOutboundProxyUri(const QString &uri) {
	// Empty text removes the proxy: every save writes this setting, and an account without
	// proxy must not be told its empty field is no address.
	std::shared_ptr<const kestrova::Address> address;
	if (!interpretAddress(uri, AddressSetting::OutboundProxy, true, &address)) return;
	changeParams([&](kestrova::AccountParams &copy) {
		copy.setRoutesAddresses(address ? std::list<std::shared_ptr<const kestrova::Address>>{address}
		                                : std::list<std::shared_ptr<const kestrova::Address>>());
	});
	emit outboundProxyUriChanged(uri);
}

void AccountModel::setOutboundProxyEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) { copy.enableOutboundProxy(enabled); });
	emit outboundProxyEnabledChanged(enabled);
}

void AccountModel::setStunServer(const QString &server) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) {
		const auto policy = natPolicyOf(copy);
		policy->setStunServer(UtilsBase::appStringToCoreString(server));
		policy->enableStun(!server.isEmpty());
		copy.setNatPolicy(policy);
	});
	emit stunServerChanged(server);
}

void AccountModel::setIceEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) {
		const auto policy = natPolicyOf(copy);
		policy->enableIce(enabled);
		copy.setNatPolicy(policy);
	});
	emit iceEnabledChanged(enabled);
}

void AccountModel::setAvpfEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) {
		copy.setAvpfMode(enabled ? kestrova::AVPFMode::Enabled : kestrova::AVPFMode::Disabled);
	});
	emit avpfEnabledChanged(enabled);
}

void AccountModel::setBundleModeEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) { copy.enableRtpBundle(enabled); });
	emit bundleModeEnabledChanged(enabled);
}

void AccountModel::setExpire(int expire) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) { copy.setExpires(expire); });
	emit expireChanged(expire);
}

void AccountModel::setConferenceFactoryAddress(const QString &address) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	std::shared_ptr<const kestrova::Address> value;
	if (!interpretAddress(address, AddressSetting::ConferenceFactory, true, &value)) return;
	changeParams([&](kestrova::AccountParams &copy) { copy.setConferenceFactoryAddress(value); });
	emit conferenceFactoryAddressChanged(address);
}

void AccountModel::setAudioVideoConferenceFactoryAddress(const QString &address) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	std::shared_ptr<const kestrova::Address> value;
	if (!interpretAddress(address, AddressSetting::AudioVideoConferenceFactory, true, &value)) return;
	changeParams([&](kestrova::AccountParams &copy) { copy.setAudioVideoConferenceFactoryAddress(value); });
	emit audioVideoConferenceFactoryAddressChanged(address);
}

void AccountModel::setLimeServerUrl(const QString &url) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) { copy.setLimeServerUrl(UtilsBase::appStringToCoreString(url)); });
	emit limeServerUrlChanged(url);
}

void AccountModel::setCcmpServerUrl(const QString &url) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) { copy.setCcmpServerUrl(UtilsBase::appStringToCoreString(url)); });
	emit ccmpServerUrlChanged(url);
}

void AccountModel::setVoicemailAddress(const QString &address) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	std::shared_ptr<const kestrova::Address> value;
	if (!interpretAddress(address, AddressSetting::Voicemail, true, &value)) return;
	changeParams([&](kestrova::AccountParams &copy) { copy.setVoicemailAddress(value); });
	emit voicemailAddressChanged(address);
}

void AccountModel::setMwiServerAddress(const QString &address) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	std::shared_ptr<const kestrova::Address> value;
	if (!interpretAddress(address, AddressSetting::Mwi, true, &value)) return;
	const auto current = params();
	const auto previous = current ? current->getMwiServerAddress() : nullptr;
	if ((!value && !previous) || (value && previous && value->weakEqual(previous))) return;
	const int answer = changeParams([&](kestrova::AccountParams &copy) { copy.setMwiServerAddress(value); });
	if (answer == 0) emit mwiServerAddressChanged(address);
}

void AccountModel::setRegisterEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) { copy.enableRegister(enabled); });
	if (enabled && mMonitor) mMonitor->refreshRegister();
	emit registerEnabledChanged(enabled);
}

void AccountModel::setDialPlan(int index) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	std::string callingCode, isoCode;
	const auto plans = kestrova::Factory::get()->getDialPlans();
	// A position outside the factory's list clears the prefix, as -1 does.
	if (index >= 0 && index < int(plans.size())) {
		const auto plan = *std::next(plans.begin(), index);
		callingCode = plan->getCountryCallingCode();
		isoCode = plan->getIsoCountryCode();
	} else {
		index = -1;
	}
	changeParams([&](kestrova::AccountParams &copy) {
		copy.setInternationalPrefix(callingCode);
		copy.setInternationalPrefixIsoCountryCode(isoCode);
	});
	emit dialPlanChanged(index);
}

void AccountModel::setDisplayName(const QString &name) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	changeParams([&](kestrova::AccountParams &copy) {
		const auto identity = copy.getIdentityAddress();
		if (!identity) return;
		auto renamed = identity->clone();
		renamed->setDisplayName(UtilsBase::appStringToCoreString(name));
		copy.setIdentityAddress(renamed);
	});
	announceIdentityChange();
}

void AccountModel::setPictureUri(const QString &uri) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto current = params();
	const QString previous = current ? text(current->getPictureUri()) : QString();
	// A value naming the same file again keeps it.
	if (!previous.isEmpty() && UtilsBase::getAvatarFilePath(previous) != UtilsBase::getAvatarFilePath(uri)) {
		QString path;
		if (UtilsBase::removeAvatarFile(previous, &path) == UtilsBase::AvatarRemoval::Failed)
			qWarning().noquote() << log().arg("Cannot delete old avatar file at %1").arg(path);
	}
	changeParams([&](kestrova::AccountParams &copy) { copy.setPictureUri(UtilsBase::appStringToCoreString(uri)); });
	announceIdentityChange();
}
