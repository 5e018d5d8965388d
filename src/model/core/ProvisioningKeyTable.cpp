#include "ProvisioningKeyTable.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <utility>

namespace {
using Rule = kestrova::ProvisioningRule;
constexpr Rule Settable = Rule::Settable;
constexpr Rule NotSettable = Rule::NotSettable;
constexpr Rule WithoutKeptPassword = Rule::SettableWithoutKeptPassword;
constexpr bool AnyCase = true;

// clang-format off
const std::vector<ProvisioningKeyTable::Row> Rows = {
    // Runs something, or answers or records a call with no one asking.
    {"ui", "command_line", NotSettable},
    {"ui", "disable_command_line", NotSettable},
    {"ui", "auto_answer", NotSettable},
    {"ui", "automatically_record_calls", NotSettable},
    {"ui", "auto_start", NotSettable}, // the program at each login
    {"misc", "bzip_download_path", NotSettable}, // a codec fetched there is loaded

    // Fetches from, or sends to, an address of the document's choosing, or sends what the program
    // logged; a picture is fetched when it is shown, with no click.
    {"misc", "config-uri", NotSettable},
    {"misc", "version_check_url_root", NotSettable},
    {"ui", "check_for_update_enabled", NotSettable},
    {"ui", "auto_check_for_update_on_start", NotSettable},
    {"ui", "logs_email", NotSettable},
    {"app", "send_logs_to_crashlytics", NotSettable},
    {"ui", "call_forward_to_address", NotSettable},
    {"ui", "theme_about_picture_url", NotSettable},
    {"misc", "max_size_for_auto_download_incoming_files", NotSettable}, // a peer's files fetched unasked
    {"proxy_<n>|proxy_default_values", "picture_uri", NotSettable},
    {"shortcut_|shortcut_<id>", "icon", NotSettable, AnyCase},

    // Chooses where files go, or which file is read (the trusted authorities among them).
    {"ui", "logs_folder", NotSettable},
    {"ui", "saved_calls_folder", NotSettable},
    {"ui", "saved_videos_folder", NotSettable},
    {"ui", "download_folder", NotSettable},
    {"ui", "chat_sound_notification_file", NotSettable},
    {"sound", "local_ring", NotSettable},
    {"zrtp", "secrets_file", NotSettable},
    {"sip", "user_certificates_path", NotSettable},
    {"sip", "root_ca", NotSettable},

    // Silences the user's calls or hands them to another address, unannounced: whether an account's
    // notifications are allowed (in each presence), and whether its calls then go to voicemail.
    {"ui_<address>", "notifications_allowed", NotSettable},
    {"proxy_<n>|account", "forward_to_voicemail_in_dnd_presence|allow_notifications_in_presence_busy|"
     "allow_notifications_in_presence_away", NotSettable},

    // Hides the settings from the user.
    {"ui", "hide_settings", NotSettable},
    {"ui", "hide_account_settings", NotSettable},

    // Weakens the protection of what the user keeps: a directory's or an account's transport and
    // server while its password is kept (an account's identity names its server when it has no
    // proxy), the OpenID client while the core keeps a secret for it, credentials (which the core
    // keeps in memory, never in the file), the encryption of the data folder.
    {"ldap_<n>", "server|bind_dn|tls|verify", WithoutKeptPassword},
    {"proxy_<n>", "reg_identity|reg_proxy|reg_route", WithoutKeptPassword},
    {"app", "oidc_client_id", WithoutKeptPassword},
    {"auth_info_<n>", "username|userid|passwd|ha1|realm|domain|algorithm", NotSettable},
    {"ui", "vfs_enabled", NotSettable},

    // The user's own choices and state, and the program's own marks: the account calls leave
    // through, what the user tells others, do-not-disturb, an account's marks, what the keychain
    // holds, the configuration's version.
    {"sip", "default_proxy", NotSettable},
    {"proxy_<n>|account", "explicit_presence|presence_note", NotSettable},
    {"ui", "do_not_disturb", NotSettable},
    {"sound", "disable_ringing", NotSettable},
    {"proxy_<n>|proxy_default_values", "x-custom-property:<name>", NotSettable},
    {"proxy_<n>|proxy_default_values", "x-custom-property:", NotSettable}, // the mark with no name
    {"app", "provisioning_uri_in_keychain|directory_secrets_in_keychain", NotSettable},
    {"ui", "rc_version", NotSettable},
    {"sip", "store_auth_info", NotSettable},

    // Accounts, their NAT policies and their defaults.
    {"proxy_<n>|proxy_default_values", "reg_sendregister|voicemail_uri|lime_server_url|"
     "conference_factory_uri|im_encryption_mandatory|audio_video_conference_factory_uri|ccmp_server_url|"
     "reg_outbound_proxy|reg_expires|stun_server|nat_policy_protocols|avpf|rtp_bundle|mwi_server_uri|dial_prefix|"
     "dial_prefix_iso|publish", Settable},
    {"proxy_default_values", "reg_identity|reg_proxy|reg_route|nat_policy_ref", Settable},
    {"default_nat_policy_values|nat_policy_<name>", "stun_server|protocols", Settable},
    {"proxy_<n>|account", "max_presence_note_size", Settable},
    {"app", "default_domain|oidc_redirect_uri_port|oidc_use_id_token", Settable},

    // Codecs, media, calls and the network.
    {"audio_codecs|video_codecs|text_codecs", "<codec>/<n>", Settable},
    {"sound", "echocancellation|noise_suppression|ec_delay|capture_dev_id|playback_dev_id|tovik7_playback_volume|"
     "tovik7_capture_volume", Settable},
    {"video", "capture|display|device|automatically_accept|automatically_initiate|automatically_accept_direction",
     Settable},
    {"sip", "use_ipv6|media_encryption|media_encryption_mandatory", Settable},
    {"rtp", "avpf", Settable},
    {"lime", "enabled", Settable},
    {"misc", "conference_layout|tone_indications|ephemeral_not_read_lifetime", Settable},
    {"app", "create_e2e_encrypted_conferences", Settable},

    // Directories.
    {"ldap_<n>", "enabled|delay|auth_method|base_object|filter|name_attribute|sip_attribute|sip_domain|debug|"
     "timeout|limit|min_characters", Settable},
    {"carddav", "transfer_timeout_ms", Settable},
    {"carddav_0", "min_characters", Settable},
    {"ui", "sync_ldap_contacts|clear_local_ldap_friends_upon_startup|username_only_for_ldap_lookups_in_calls|"
     "username_only_for_carddav_lookups_in_calls|friend_list_to_store_newly_created_contacts", Settable},

    // The look, the features and the assistant of the program.
    {"ui", "theme_main_color|locale|dark_mode_allowed|emoji_font|emoji_font_size|text_message_font|"
     "text_message_font_size|hide_fps|hide_sip_addresses|max_account|device_name", Settable},
    {"ui", "disable_chat_feature|disable_meetings_feature|disable_broadcast_feature|disable_call_forward|"
     "disable_call_recordings_feature|standard_chat_enabled|secure_chat_enabled|show_past_meetings", Settable},
    {"ui", "assistant_hide_create_account|assistant_disable_qr_code|assistant_hide_third_party_account|"
     "assistant_go_directly_to_third_party_sip_account_login|assistant_third_party_sip_account_domain|"
     "assistant_third_party_sip_account_transport", Settable},
    {"ui", "display_notification_content|systray_notification_blink|systray_notification_global|"
     "systray_notification_filtered|keep_calls_window_in_background|exit_on_close", Settable},
    {"ui", "logs_enabled|full_logs_enabled", Settable},
    {"ui", "shortcut_count", Settable},
    {"shortcut_|shortcut_<id>", "name|link", Settable, AnyCase}, // a link opens on a click
};
// clang-format on

// A name or family of the table as a pattern of whole names.
QRegularExpression patternOf(const char *names, bool anyCase = false) {
	static const QRegularExpression placeholder(QStringLiteral("<([^>]+)>"));
	QStringList alternatives;
	for (const QString &name : QString::fromUtf8(names).split('|')) {
		QString pattern;
		qsizetype at = 0;
		for (auto it = placeholder.globalMatch(name); it.hasNext();) {
			const auto match = it.next();
			pattern += QRegularExpression::escape(name.mid(at, match.capturedStart() - at));
			pattern += match.captured(1) == QLatin1String("n") ? QStringLiteral("[0-9]+") : QStringLiteral(".+");
			at = match.capturedEnd();
		}
		alternatives << pattern + QRegularExpression::escape(name.mid(at));
	}
	QRegularExpression pattern(QRegularExpression::anchoredPattern(alternatives.join('|')),
	                           anyCase ? QRegularExpression::DotMatchesEverythingOption |
	                                         QRegularExpression::CaseInsensitiveOption
	                                   : QRegularExpression::DotMatchesEverythingOption);
	// Compiled once here: matched from then on only.
	pattern.optimize();
	return pattern;
}

bool isFamily(const char *names) {
	return QByteArray(names).contains('<');
}

// The rows made ready for lookups: the entries of plain names by name, the rest as patterns.
struct Index {
	QHash<std::pair<QString, QString>, const ProvisioningKeyTable::Row *> plain;
	struct Family {
		QRegularExpression section;
		QRegularExpression key;
		const ProvisioningKeyTable::Row *row;
	};
	std::vector<Family> families;

	Index() {
		for (const auto &row : Rows) {
			if (isFamily(row.section) || isFamily(row.key) || row.sectionInAnyCase) {
				families.push_back({patternOf(row.section, row.sectionInAnyCase), patternOf(row.key), &row});
				continue;
			}
			for (const QString &section : QString::fromUtf8(row.section).split('|'))
				for (const QString &key : QString::fromUtf8(row.key).split('|'))
					plain.insert({section, key}, &row);
		}
	}
};

const Index &index() {
	static const Index built;
	return built;
}
} // namespace

const std::vector<ProvisioningKeyTable::Row> &ProvisioningKeyTable::rows() {
	return Rows;
}

const ProvisioningKeyTable::Row *ProvisioningKeyTable::rowOf(const std::string &section, const std::string &key) {
	const QString s = QString::fromStdString(section), k = QString::fromStdString(key);
	const Index &rows = index();
	if (const auto found = rows.plain.constFind({s, k}); found != rows.plain.constEnd()) return found.value();
	for (const auto &family : rows.families)
		if (family.section.match(s).hasMatch() && family.key.match(k).hasMatch()) return family.row;
	return nullptr;
}

kestrova::ProvisioningRule ProvisioningKeyTable::ruleOf(const std::string &section, const std::string &key) {
	// The read-only form of a key stands for it where it exists.
	static const std::string ReadOnly = "/readonly";
	const bool readOnly =
	    key.size() > ReadOnly.size() && key.compare(key.size() - ReadOnly.size(), ReadOnly.size(), ReadOnly) == 0;
	const Row *row = rowOf(section, readOnly ? key.substr(0, key.size() - ReadOnly.size()) : key);
	return row ? row->rule : NotSettable;
}
