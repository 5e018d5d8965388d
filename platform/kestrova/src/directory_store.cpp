#include "directory_store.h"

#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/directory.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <filesystem>

namespace kestrova {
namespace directory_store {
namespace {
const std::string SectionPrefix = "ldap_";

QString secretsPath(const std::string &dataDir) {
	return QString::fromStdString((std::filesystem::path(dataDir) / "directory-secrets.json").string());
}

QJsonObject readSecrets(const std::string &dataDir) {
	if (dataDir.empty()) return {};
	QFile file(secretsPath(dataDir));
	if (!file.open(QIODevice::ReadOnly)) return {};
	return QJsonDocument::fromJson(file.readAll()).object();
}

void writeSecrets(const std::string &dataDir, const QJsonObject &secrets) {
	if (dataDir.empty()) return;
	if (secrets.isEmpty()) {
		QFile::remove(secretsPath(dataDir));
		return;
	}
	QSaveFile file(secretsPath(dataDir));
	if (!file.open(QIODevice::WriteOnly)) return;
	file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	file.write(QJsonDocument(secrets).toJson(QJsonDocument::Compact));
	file.commit();
}
} // namespace

void load(Core &core, Config &config, const std::string &dataDir) {
	if (!core.getRemoteContactDirectories().empty()) return;
	const QJsonObject secrets = readSecrets(dataDir);
	for (const auto &section : config.getSectionsNamesList()) {
		if (section.rfind(SectionPrefix, 0) != 0) continue;
		auto params = core.createLdapParams();
		params->setServer(config.getString(section, "server", ""));
		params->setEnabled(config.getBool(section, "enabled", true));
		params->setDelay(config.getInt(section, "delay", params->getDelay()));
		params->setBindDn(config.getString(section, "bind_dn", ""));
		params->setPassword(secrets.value(QString::fromStdString(section)).toString().toStdString());
		params->setAuthMethod(Ldap::AuthMethod(config.getInt(section, "auth_method", int(params->getAuthMethod()))));
		params->enableTls(config.getBool(section, "tls", false));
		params->setServerCertificatesVerificationMode(Ldap::CertVerificationMode(
		    config.getInt(section, "verify", int(params->getServerCertificatesVerificationMode()))));
		params->setBaseObject(config.getString(section, "base_object", ""));
		params->setFilter(config.getString(section, "filter", params->getFilter()));
		params->setNameAttribute(config.getString(section, "name_attribute", params->getNameAttribute()));
		params->setSipAttribute(config.getString(section, "sip_attribute", params->getSipAttribute()));
		params->setSipDomain(config.getString(section, "sip_domain", ""));
		params->setDebugLevel(Ldap::DebugLevel(config.getInt(section, "debug", 0)));
		auto directory = core.createLdapRemoteContactDirectory(params);
		directory->setTimeout(unsigned(config.getInt(section, "timeout", int(directory->getTimeout()))));
		directory->setLimit(unsigned(config.getInt(section, "limit", int(directory->getLimit()))));
		directory->setMinCharacters(unsigned(config.getInt(section, "min_characters", 0)));
		core.addRemoteContactDirectory(directory);
	}
}

void save(const Core &core, Config &config, const std::string &dataDir) {
	for (const auto &section : config.getSectionsNamesList())
		if (section.rfind(SectionPrefix, 0) == 0) config.cleanSection(section);
	QJsonObject secrets;
	int index = 0;
	for (const auto &directory : core.getRemoteContactDirectories()) {
		const auto params = directory->getLdapRemoteContactDirectory();
		if (!params) continue;
		const std::string section = SectionPrefix + std::to_string(index++);
		config.setString(section, "server", params->getServer());
		config.setBool(section, "enabled", params->getEnabled());
		config.setInt(section, "delay", params->getDelay());
		config.setString(section, "bind_dn", params->getBindDn());
		config.setInt(section, "auth_method", int(params->getAuthMethod()));
		config.setBool(section, "tls", params->tlsEnabled());
		config.setInt(section, "verify", int(params->getServerCertificatesVerificationMode()));
		config.setString(section, "base_object", params->getBaseObject());
		config.setString(section, "filter", params->getFilter());
		config.setString(section, "name_attribute", params->getNameAttribute());
		config.setString(section, "sip_attribute", params->getSipAttribute());
		config.setString(section, "sip_domain", params->getSipDomain());
		config.setInt(section, "debug", int(params->getDebugLevel()));
		config.setInt(section, "timeout", int(directory->getTimeout()));
		config.setInt(section, "limit", int(directory->getLimit()));
		config.setInt(section, "min_characters", int(directory->getMinCharacters()));
		if (!params->getPassword().empty())
			secrets.insert(QString::fromStdString(section), QString::fromStdString(params->getPassword()));
	}
	writeSecrets(dataDir, secrets);
}

} // namespace directory_store
} // namespace kestrova
