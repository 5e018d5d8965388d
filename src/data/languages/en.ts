<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AbstractSettingsLayout</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Return</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Save</translation>
    </message>
    <message>
        <source>save_settings_accessible_name</source>
        <extracomment>&quot;Save %1 settings&quot;</extracomment>
        <translation>Save %1 settings</translation>
    </message>
</context>
<context>
    <name>AbstractSettingsMenu</name>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <extracomment>&quot;Back to previous menu&quot;</extracomment>
        <translation>Back to previous menu</translation>
    </message>
    <message>
        <source>settings_page_selection_accessible_name</source>
        <extracomment>&quot;Settings page selection&quot;</extracomment>
        <translation>Settings page selection</translation>
    </message>
</context>
<context>
    <name>AbstractWindow</name>
    <message>
        <source>fps_counter</source>
        <extracomment>&quot;%1 FPS&quot;</extracomment>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>contact_dialog_pick_phone_number_or_sip_address_title</source>
        <extracomment>&quot;Choose a SIP number or address&quot;</extracomment>
        <translation>Choose a SIP number or address</translation>
    </message>
</context>
<context>
    <name>AccountCore</name>
    <message>
        <source>drawer_menu_account_connection_status_cleared</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>manage_account_status_cleared_summary</source>
        <translation>Account disabled, you will not receive calls or messages.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_progress</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>manage_account_status_connected_summary</source>
        <translation>You are online and reachable.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>manage_account_status_failed_summary</source>
        <translation>Connection error, check your settings.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_refreshing</source>
        <translation>Refreshing…</translation>
    </message>
</context>
<context>
    <name>AccountDeviceList</name>
    <message>
        <source>manage_account_no_device_found_error_message</source>
        <translation>Error retrieving devices : %1</translation>
    </message>
</context>
<context>
    <name>AccountListView</name>
    <message>
        <source>add_an_account</source>
        <extracomment>&quot;Add an account&quot;</extracomment>
        <translation>Add an account</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>assistant_account_login_already_connected_error</source>
        <translation>The account is already connected</translation>
    </message>
    <message>
        <source>assistant_account_login_proxy_address_error</source>
        <translation>Unable to create proxy address. Please check the domain name.</translation>
    </message>
    <message>
        <source>assistant_account_login_address_configuration_error</source>
        <translation>Unable to configure address: `%1`.</translation>
    </message>
    <message>
        <source>assistant_account_login_registrar_uri_error</source>
        <translation>Registrar uri is invalid. Please make sure it matches the following format : sip:host&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; is optional)</translation>
    </message>
    <message>
        <source>assistant_account_login_outbound_proxy_uri_error</source>
        <translation>Outbound proxy uri is invalid. Please make sure it matches the following format : sip:host&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; is optional)</translation>
    </message>
    <message>
        <source>assistant_account_login_params_configuration_error</source>
        <translation>Unable to configure account settings.</translation>
    </message>
    <message>
        <source>assistant_account_add_error</source>
        <translation>Unable to add account.</translation>
    </message>
    <message>
        <source>assistant_account_login_forbidden_error</source>
        <translation>Username and password do not match</translation>
    </message>
    <message>
        <source>assistant_account_login_error</source>
        <translation>Error during connection</translation>
    </message>
    <message>
        <source>assistant_register_captcha_not_https_error</source>
        <translation>The captcha page of the account service is not served over HTTPS.</translation>
    </message>
</context>
<context>
    <name>AccountModel</name>
    <message>
        <source>set_server_address_failed_error_message</source>
        <translation>Unable to set server address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_outbound_proxy_uri_failed_error_message</source>
        <translation>Unable to set outbound proxy uri from address %1. Please make sure it matches the following format : sip:host&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; is optional)</translation>
    </message>
    <message>
        <source>set_conference_factory_address_failed_error_message</source>
        <translation>Unable to set the conversation server address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_audio_conference_factory_address_failed_error_message</source>
        <translation>Unable to set the meeting server address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_voicemail_address_failed_error_message</source>
        <translation>Unable to set voicemail address, failed creating address from %1</translation>
    </message>
    <message>
        <source>set_mwi_server_address_failed_error_message</source>
        <translation>Unable to set voicemail server address, failed creating address from %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsGeneralLayout</name>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Copied</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_message</source>
        <extracomment>&quot;Your SIP address has been copied in the clipboard&quot;</extracomment>
        <translation>Your SIP address has been copied in the clipboard</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_error_message</source>
        <extracomment>&quot;Error copying your SIP address&quot;</extracomment>
        <translation>Error copying your SIP address</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_title</source>
        <extracomment>&quot;Log out of the account?&quot;</extracomment>
        <translation>Log out of the account?</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_message</source>
        <extracomment>&quot;If you wish to permanently delete your account, go to: %1&quot;</extracomment>
        <translation>If you wish to permanently delete your account, go to: %1</translation>
    </message>
    <message>
        <source>manage_account_details_title</source>
        <extracomment>&quot;Details&quot;</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>manage_account_details_subtitle</source>
        <extracomment>&quot;Edit your account information.&quot;</extracomment>
        <translation>Edit your account information.</translation>
    </message>
    <message>
        <source>manage_account_devices_title</source>
        <extracomment>&quot;Your devices&quot;</extracomment>
        <translation>Your devices</translation>
    </message>
    <message>
        <source>manage_account_devices_subtitle</source>
        <extracomment>&quot;The list of devices connected to your account. You can remove devices you no longer use.&quot;</extracomment>
        <translation>The list of devices connected to your account. You can remove devices you no longer use.</translation>
    </message>
    <message>
        <source>manage_account_add_picture</source>
        <extracomment>&quot;Add an image&quot;</extracomment>
        <translation>Add an image</translation>
    </message>
    <message>
        <source>manage_account_edit_picture</source>
        <extracomment>&quot;Edit image&quot;</extracomment>
        <translation>Edit image</translation>
    </message>
    <message>
        <source>manage_account_remove_picture</source>
        <extracomment>&quot;Delete image&quot;</extracomment>
        <translation>Delete image</translation>
    </message>
    <message>
        <source>sip_address</source>
        <extracomment>&quot;SIP address&quot;</extracomment>
        <translation>SIP address</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Display name</translation>
    </message>
    <message>
        <source>sip_address_display_name_explaination</source>
        <extracomment>&quot;The name displayed to your contacts during exchanges.&quot;</extracomment>
        <translation>The name displayed to your contacts during exchanges.</translation>
    </message>
    <message>
        <source>manage_account_international_prefix</source>
        <extracomment>&quot;International code*&quot;</extracomment>
        <translation>International code*</translation>
    </message>
    <message>
        <source>manage_account_delete</source>
        <extracomment>&quot;Delete my account&quot;</extracomment>
        <translation>Delete my account</translation>
    </message>
    <message>
        <source>manage_account_delete_message</source>
        <extracomment>&quot;Your account will be removed from this Tovik7 client, but you will remain connected on your other clients&quot;</extracomment>
        <translation>Your account will be removed from this Tovik7 client, but you will remain connected on your other clients</translation>
    </message>
    <message>
        <source>no_device_message</source>
        <extracomment>&quot;No device fetched&quot;</extracomment>
        <translation>No device fetched</translation>
    </message>
    <message>
        <source>manage_account_device_remove</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>manage_account_device_remove_confirm_dialog</source>
        <extracomment>&quot;Delete %1?&quot;</extracomment>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>manage_account_device_last_connection</source>
        <extracomment>&quot;Last login:&quot;</extracomment>
        <translation>Last login:</translation>
    </message>
    <message>
        <source>device_last_updated_time_no_info</source>
        <extracomment>&quot;No information&quot;</extracomment>
        <translation>No information</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>drawer_menu_manage_account</source>
        <extracomment>&quot;My account&quot;</extracomment>
        <translation>My account</translation>
    </message>
    <message>
        <source>settings_general_title</source>
        <extracomment>&quot;General&quot;</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <extracomment>&quot;Account settings&quot;</extracomment>
        <translation>Account settings</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_title</source>
        <extracomment>&quot;Unsaved changes&quot;</extracomment>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_message</source>
        <extracomment>&quot;You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?&quot;</extracomment>
        <translation>You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_do_not_save</source>
        <extracomment>&quot;Do not save&quot;</extracomment>
        <translation>Do not save</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>AccountSettingsParametersLayout</name>
    <message>
        <source>settings_title</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <extracomment>&quot;Account settings&quot;</extracomment>
        <translation>Account settings</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Success</translation>
    </message>
    <message>
        <source>contact_editor_saved_changes_toast</source>
        <extracomment>&quot;Changes saved&quot;</extracomment>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>account_settings_mwi_uri_title</source>
        <extracomment>&quot;Voicemail server URI&quot;</extracomment>
        <translation>Voicemail server URI</translation>
    </message>
    <message>
        <source>mwi_server_address_tooltip</source>
        <extracomment>&quot;Address of the MWI server that sends SIP notifications to display new voicemail indicators&quot;</extracomment>
        <translation>Address of the MWI server that sends SIP notifications to display new voicemail indicators</translation>
    </message>
    <message>
        <source>account_settings_voicemail_uri_title</source>
        <extracomment>&quot;Voicemail URI&quot;</extracomment>
        <translation>Voicemail URI</translation>
    </message>
    <message>
        <source>voicemail_address_tooltip</source>
        <extracomment>&quot;SIP address dialed when clicking the voicemail button&quot;</extracomment>
        <translation>SIP address dialed when clicking the voicemail button</translation>
    </message>
    <message>
        <source>account_settings_registrar_uri_title</source>
        <extracomment>&quot;Registrar URI&quot;</extracomment>
        <translation>Registrar URI</translation>
    </message>
    <message>
        <source>account_settings_sip_proxy_url_title</source>
        <extracomment>&quot;Outbound SIP Proxy URI&quot;</extracomment>
        <translation>Outbound SIP Proxy URI</translation>
    </message>
    <message>
        <source>login_proxy_server_url_tooltip</source>
        <extracomment>&quot;If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.&quot;</extracomment>
        <translation>If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.</translation>
    </message>
    <message>
        <source>account_settings_stun_server_url_title</source>
        <extracomment>&quot;STUN server address&quot;</extracomment>
        <translation>STUN server address</translation>
    </message>
    <message>
        <source>account_settings_enable_ice_title</source>
        <extracomment>&quot;Enable ICE&quot;</extracomment>
        <translation>Enable ICE</translation>
    </message>
    <message>
        <source>account_settings_avpf_title</source>
        <extracomment>&quot;AVPF&quot;</extracomment>
        <translation>AVPF</translation>
    </message>
    <message>
        <source>account_settings_bundle_mode_title</source>
        <extracomment>&quot;Bundle mode&quot;</extracomment>
        <translation>Bundle mode</translation>
    </message>
    <message>
        <source>account_settings_expire_title</source>
        <extracomment>&quot;Expiration (in seconds)&quot;</extracomment>
        <translation>Expiration (in seconds)</translation>
    </message>
    <message>
        <source>account_settings_conference_factory_uri_title</source>
        <extracomment>&quot;Conference factory URI&quot;</extracomment>
        <translation>Conference factory URI</translation>
    </message>
    <message>
        <source>account_settings_audio_video_conference_factory_uri_title</source>
        <extracomment>&quot;Video conference factory uri&quot;</extracomment>
        <translation>Video conference factory uri</translation>
    </message>
    <message>
        <source>account_settings_lime_server_url_title</source>
        <extracomment>&quot;Lime server URL&quot;</extracomment>
        <translation>Lime server URL</translation>
    </message>
    <message>
        <source>account_settings_ccmp_server_url_title</source>
        <extracomment>&quot;CCMP server URL&quot;</extracomment>
        <translation>CCMP server URL</translation>
    </message>
</context>
<context>
    <name>AddParticipantsForm</name>
    <message>
        <source>search_bar_search_contacts_placeholder</source>
        <extracomment>&quot;Find contacts&quot;</extracomment>
        <translation>Find contacts</translation>
    </message>
    <message numerus="yes">
        <source>add_participant_selected_count</source>
        <extracomment>&quot;%1 selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 selected participant</numerusform>
            <numerusform>%1 selected participants</numerusform>
        </translation>
    </message>
    <message>
        <source>remove_participant_accessible_name</source>
        <extracomment>&quot;Remove participant %1&quot;</extracomment>
        <translation>Remove participant %1</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result found…&quot;</extracomment>
        <translation>No result found…</translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <extracomment>&quot;No contact for the moment&quot;</extracomment>
        <translation>No contact for the moment</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsLayout</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_advanced_invalid_url_message</source>
        <extracomment>&quot;Invalid url format&quot;</extracomment>
        <translation>Invalid url format</translation>
    </message>
    <message>
        <source>settings_system_title</source>
        <extracomment>&quot;System&quot;</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>settings_remote_provisioning_title</source>
        <extracomment>&quot;Remote provisioning&quot;</extracomment>
        <translation>Remote provisioning</translation>
    </message>
    <message>
        <source>settings_security_title</source>
        <extracomment>&quot;Security / Encryption&quot;</extracomment>
        <translation>Security / Encryption</translation>
    </message>
    <message>
        <source>settings_advanced_audio_codecs_title</source>
        <extracomment>&quot;Audio codecs&quot;</extracomment>
        <translation>Audio codecs</translation>
    </message>
    <message>
        <source>settings_advanced_video_codecs_title</source>
        <extracomment>&quot;Video codecs&quot;</extracomment>
        <translation>Video codecs</translation>
    </message>
    <message>
        <source>settings_advanced_auto_start_title</source>
        <extracomment>&quot;Auto start %1&quot;</extracomment>
        <translation>Auto start %1</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <extracomment>&quot;Remote provisioning URL&quot;</extracomment>
        <translation>Remote provisioning URL</translation>
    </message>
    <message>
        <source>settings_advanced_download_apply_remote_provisioning</source>
        <extracomment>&quot;Download and apply&quot;</extracomment>
        <translation>Download and apply</translation>
    </message>
    <message>
        <source>download_apply_remote_provisioning_accessible_name</source>
        <extracomment>&quot;Download and apply remote provisioning&quot;</extracomment>
        <translation>Download and apply remote provisioning</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_title</source>
        <extracomment>&quot;Media encryption&quot;</extracomment>
        <translation>Media encryption</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_mandatory_title</source>
        <extracomment>&quot;Mandatory media encryption&quot;</extracomment>
        <translation>Mandatory media encryption</translation>
    </message>
    <message>
        <source>settings_advanced_hide_fps_title</source>
        <extracomment>&quot;Hide FPS&quot;</extracomment>
        <translation>Hide FPS</translation>
    </message>
</context>
<context>
    <name>AllContactListView</name>
    <message>
        <source>car_favorites_contacts_title</source>
        <extracomment>&quot;Favorites&quot;</extracomment>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>generic_address_picker_contacts_list_title</source>
        <extracomment>&quot;Contacts&quot;</extracomment>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>generic_address_picker_suggestions_list_title</source>
        <extracomment>&quot;Suggestions&quot;</extracomment>
        <translation>Suggestions</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>show_action</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>hide_action</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>mark_all_read_action</source>
        <translation>Mark all as read</translation>
    </message>
    <message>
        <source>check_for_update</source>
        <translation>Check for update</translation>
    </message>
    <message>
        <source>quit_action</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>remote_provisioning_dialog</source>
        <translation>Do you want to download and apply remote provisioning from this address ?</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_configuration_failed_message</source>
        <translation>Remote provisioning failed : %1</translation>
    </message>
    <message>
        <source>info_popup_new_version_available_title</source>
        <translation>New version available !</translation>
    </message>
    <message>
        <source>info_popup_new_version_available_message</source>
        <translation>A new version of Tovik7 (%1) is available at %2</translation>
    </message>
    <message>
        <source>info_popup_new_version_download_label</source>
        <translation>Download it !</translation>
    </message>
    <message>
        <source>info_popup_error_checking_update</source>
        <translation>An error occured while trying to check update. Please try again later or contact support team.</translation>
    </message>
    <message>
        <source>info_popup_version_up_to_date_title</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>info_popup_version_up_to_date_message</source>
        <translation>Up to date Your version is up to date</translation>
    </message>
    <message>
        <source>configuration_error_detail</source>
        <translation>not reachable</translation>
    </message>
    <message>
        <source>application_description</source>
        <translation>A SIP video-phone and business-communications client.</translation>
    </message>
    <message>
        <source>command_line_arg_order</source>
        <translation>A command for %1, in quotes when it has arguments: &quot;show&quot;, &quot;call sip-address=&lt;address&gt;&quot;, &quot;bye&quot;, &quot;accept&quot;, &quot;decline&quot;, or a sip: or tel: link. When %1 is already running, the command goes to it.</translation>
    </message>
    <message>
        <source>command_line_option_show_help</source>
        <translation>Show this help</translation>
    </message>
    <message>
        <source>command_line_option_show_app_version</source>
        <translation>Show app version</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch</source>
        <translation>Specify the configuration file to be fetched. It will be merged with the current configuration.</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch_arg</source>
        <translation>URL, path or file</translation>
    </message>
    <message>
        <source>command_line_option_minimized</source>
        <translation>Start with the window hidden: the tray icon brings it back.</translation>
    </message>
    <message>
        <source>command_line_option_log_to_stdout</source>
        <translation>Log to stdout some debug information while running</translation>
    </message>
    <message>
        <source>command_line_option_print_app_logs_only</source>
        <translation>Print only logs from the application</translation>
    </message>
    <message>
        <source>command_line_unknown_option_not_shown</source>
        <translation>Unknown option, not shown: it is no option name (%1 characters).</translation>
    </message>
    <message>
        <source>data_folder_in_use</source>
        <translation>The data folder %1 is in use by another Orvelle that does not answer: this one ends. Quit the other one first, or start this one with another data folder.</translation>
    </message>
    <message>
        <source>new_call_alert_accessible_name</source>
        <translation>New call from %1</translation>
    </message>
    <message>
        <source>new_chat_room_message</source>
        <translation>New message received!</translation>
    </message>
    <message>
        <source>new_chat_room_messages</source>
        <translation>New messages received !</translation>
    </message>
    <message>
        <source>new_voice_message</source>
        <translation>Voice message received!</translation>
    </message>
    <message>
        <source>new_file_message</source>
        <translation>File received!</translation>
    </message>
    <message>
        <source>new_message_alert_accessible_name</source>
        <translation>New message on chatroom %1</translation>
    </message>
    <message>
        <source>data_folder_of_ending_program</source>
        <translation>The data folder %1 is still held by an Orvelle that is ending: this one ends. Start Orvelle again in a moment.</translation>
    </message>
    <message>
        <source>command_not_taken</source>
        <translation>The running Orvelle took nothing from this start (it may be ending): start Orvelle again in a moment.</translation>
    </message>
    <message>
        <source>folder_not_writable</source>
        <translation>Orvelle cannot write in the folder %1, so what it keeps there is not kept while it runs. Check that the folder and the folders above it can be written, then start Orvelle again.</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>account_settings_dialog_invalid_password_title</source>
        <extracomment>&quot;Authentication required&quot;</extracomment>
        <translation>Authentication required</translation>
    </message>
    <message>
        <source>account_settings_dialog_invalid_password_message</source>
        <extracomment>&quot;Login failed for account %1. You can enter your password again or check your account settings.&quot;</extracomment>
        <translation>Login failed for account %1. You can enter your password again or check your account settings.</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Password</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 mandatory</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Please enter a password</translation>
    </message>
</context>
<context>
    <name>CallChatPanel</name>
    <message>
        <source>call_chat_unavailable</source>
        <extracomment>&quot;No conversation is open for this call.&quot;</extracomment>
        <translation>No conversation is open for this call.</translation>
    </message>
    <message>
        <source>call_chat_waiting_for_connection</source>
        <extracomment>&quot;The conversation opens once the call is connected.&quot;</extracomment>
        <translation>The conversation opens once the call is connected.</translation>
    </message>
    <message>
        <source>call_chat_read_only</source>
        <extracomment>&quot;This conversation cannot take new messages.&quot;</extracomment>
        <translation>This conversation cannot take new messages.</translation>
    </message>
    <message>
        <source>call_chat_first_message_hint</source>
        <extracomment>&quot;No message yet: write the first one below.&quot;</extracomment>
        <translation>No message yet: write the first one below.</translation>
    </message>
</context>
<context>
    <name>CallControlBar</name>
    <message>
        <source>call_action_accept_call</source>
        <extracomment>&quot;Accept the call&quot;</extracomment>
        <translation>Accept the call</translation>
    </message>
    <message>
        <source>call_action_end_call</source>
        <extracomment>&quot;End call&quot;</extracomment>
        <translation>End call</translation>
    </message>
    <message>
        <source>call_action_resume_call</source>
        <extracomment>&quot;Resume call&quot;</extracomment>
        <translation>Resume call</translation>
    </message>
    <message>
        <source>call_action_pause_call</source>
        <extracomment>&quot;Pause call&quot;</extracomment>
        <translation>Pause call</translation>
    </message>
    <message>
        <source>call_action_transfer_call</source>
        <extracomment>&quot;Transfer call&quot;</extracomment>
        <translation>Transfer call</translation>
    </message>
    <message>
        <source>call_action_start_new_call_hint</source>
        <extracomment>&quot;Start new call&quot;</extracomment>
        <translation>Start new call</translation>
    </message>
    <message>
        <source>call_display_call_list_hint</source>
        <extracomment>&quot;View call list&quot;</extracomment>
        <translation>View call list</translation>
    </message>
    <message>
        <source>call_deactivate_video_hint</source>
        <extracomment>&quot;Turn off video&quot;</extracomment>
        <translation>Turn off video</translation>
    </message>
    <message>
        <source>call_activate_video_hint</source>
        <extracomment>&quot;Enable video&quot;</extracomment>
        <translation>Enable video</translation>
    </message>
    <message>
        <source>call_activate_microphone</source>
        <extracomment>&quot;Activate microphone&quot;</extracomment>
        <translation>Activate microphone</translation>
    </message>
    <message>
        <source>call_deactivate_microphone</source>
        <extracomment>&quot;Mute microphone&quot;</extracomment>
        <translation>Mute microphone</translation>
    </message>
    <message>
        <source>call_share_screen_hint</source>
        <extracomment>&quot;Share screen…&quot;</extracomment>
        <translation>Share screen…</translation>
    </message>
    <message>
        <source>call_open_chat_hint</source>
        <extracomment>&quot;Open conversation…&quot;</extracomment>
        <translation>Open conversation…</translation>
    </message>
    <message>
        <source>call_manage_participants_hint</source>
        <extracomment>&quot;Manage participants&quot;</extracomment>
        <translation>Manage participants</translation>
    </message>
    <message>
        <source>call_more_options_hint</source>
        <extracomment>&quot;More options…&quot;</extracomment>
        <translation>More options…</translation>
    </message>
    <message>
        <source>call_action_change_conference_layout</source>
        <extracomment>&quot;Change layout&quot;</extracomment>
        <translation>Change layout</translation>
    </message>
    <message>
        <source>call_action_full_screen</source>
        <extracomment>&quot;Full screen mode&quot;</extracomment>
        <translation>Full screen mode</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <extracomment>&quot;Dialer&quot;</extracomment>
        <translation>Dialer</translation>
    </message>
    <message>
        <source>call_action_stop_recording</source>
        <extracomment>&quot;End recording&quot;</extracomment>
        <translation>End recording</translation>
    </message>
    <message>
        <source>call_action_record</source>
        <extracomment>&quot;Record call&quot;</extracomment>
        <translation>Record call</translation>
    </message>
    <message>
        <source>call_activate_speaker_hint</source>
        <extracomment>&quot;Activate speaker&quot;</extracomment>
        <translation>Activate speaker</translation>
    </message>
    <message>
        <source>call_deactivate_speaker_hint</source>
        <extracomment>&quot;Mute speaker&quot;</extracomment>
        <translation>Mute speaker</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>call_waiting_calls_badge</source>
        <extracomment>&quot;Waiting calls&quot;</extracomment>
        <translation>Waiting calls</translation>
    </message>
</context>
<context>
    <name>CallCore</name>
    <message>
        <source>call_stats_codec_label</source>
        <translation>Codec: %1 / %2 kHz</translation>
    </message>
    <message>
        <source>call_stats_bandwidth_label</source>
        <translation>Bandwidth : %1 %2 kbits/s %3 %4 kbits/s</translation>
    </message>
    <message>
        <source>call_stats_loss_rate_label</source>
        <translation>Loss rate: %1% %2%</translation>
    </message>
    <message>
        <source>call_stats_jitter_buffer_label</source>
        <translation>Jitter buffer : %1 ms</translation>
    </message>
    <message>
        <source>call_stats_resolution_label</source>
        <translation>Video resolution: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>call_stats_fps_label</source>
        <translation>FPS : %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>media_encryption_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_zrtp</source>
        <translation>ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post quantum ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
    <message>
        <source>call_record_end_message</source>
        <translation>Recording ended</translation>
    </message>
    <message>
        <source>call_record_saved_in_file_message</source>
        <translation>Recording has been saved in file : %1</translation>
    </message>
</context>
<context>
    <name>CallForwardSettingsLayout</name>
    <message>
        <source>settings_call_forward_address_cannot_be_empty</source>
        <extracomment>&quot;A number or SIP address is mandatory&quot;</extracomment>
        <translation>A number or SIP address is mandatory</translation>
    </message>
    <message>
        <source>settings_call_forward_activate_title</source>
        <extracomment>&quot;Forward calls&quot;</extracomment>
        <translation>Forward calls</translation>
    </message>
    <message>
        <source>settings_call_forward_activate_subtitle</source>
        <extracomment>&quot;Forward calls to voicemail or a Number / SIP Address / number&quot;</extracomment>
        <translation>Forward calls to voicemail or a Number / SIP Address / number</translation>
    </message>
    <message>
        <source>settings_call_forward_destination_choose</source>
        <extracomment>&quot;Forward calls to:&quot;</extracomment>
        <translation>Forward calls to:</translation>
    </message>
    <message>
        <source>settings_call_forward_to_voicemail</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>settings_call_forward_to_sipaddress</source>
        <extracomment>&quot;Number / SIP Address&quot;</extracomment>
        <translation>Number / SIP Address</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_title</source>
        <extracomment>&quot;Number / SIP Address:&quot;</extracomment>
        <translation>Number / SIP Address:</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_placeholder</source>
        <extracomment>&quot;John.doe&quot;</extracomment>
        <translation>John.doe</translation>
    </message>
</context>
<context>
    <name>CallHeader</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>call_dir</source>
        <extracomment>&quot;%1 call&quot;</extracomment>
        <translation>%1 call</translation>
    </message>
    <message>
        <source>call_ended</source>
        <extracomment>&quot;Call ended&quot;</extracomment>
        <translation>Call ended</translation>
    </message>
    <message>
        <source>conference_paused</source>
        <extracomment>&quot;Meeting paused&quot;</extracomment>
        <translation>Meeting paused</translation>
    </message>
    <message>
        <source>call_paused_by_remote</source>
        <extracomment>&quot;Call paused by remote&quot;</extracomment>
        <translation>Call paused by remote</translation>
    </message>
    <message>
        <source>call_paused</source>
        <extracomment>&quot;Call paused&quot;</extracomment>
        <translation>Call paused</translation>
    </message>
    <message>
        <source>open_statistic_panel_accessible_name</source>
        <extracomment>&quot;Open statistic panel&quot;</extracomment>
        <translation>Open statistic panel</translation>
    </message>
    <message>
        <source>conference_user_is_sharing_screen</source>
        <extracomment>&quot;You are sharing your screen&quot;</extracomment>
        <translation>You are sharing your screen</translation>
    </message>
    <message>
        <source>conference_user_is_recording</source>
        <extracomment>&quot;You are recording the meeting&quot;</extracomment>
        <translation>You are recording the meeting</translation>
    </message>
    <message>
        <source>call_user_is_recording</source>
        <extracomment>&quot;You are recording the call&quot;</extracomment>
        <translation>You are recording the call</translation>
    </message>
    <message>
        <source>conference_remote_is_recording</source>
        <extracomment>&quot;Someone is recording the meeting&quot;</extracomment>
        <translation>Someone is recording the meeting</translation>
    </message>
    <message>
        <source>call_remote_recording</source>
        <extracomment>&quot;%1 records the call&quot;</extracomment>
        <translation>%1 records the call</translation>
    </message>
    <message>
        <source>call_stop_screen_sharing</source>
        <extracomment>&quot;Stop&quot;</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>call_stop_recording</source>
        <extracomment>&quot;Stop recording&quot;</extracomment>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>stop_screen_sharing_accessible_name</source>
        <extracomment>&quot;Stop screen sharing&quot;</extracomment>
        <translation>Stop screen sharing</translation>
    </message>
    <message>
        <source>stop_recording_accessible_name</source>
        <extracomment>&quot;Stop recording&quot;</extracomment>
        <translation>Stop recording</translation>
    </message>
</context>
<context>
    <name>CallHistoryLayout</name>
    <message>
        <source>meeting_info_join_title</source>
        <extracomment>&quot;Join meeting&quot;</extracomment>
        <translation>Join meeting</translation>
    </message>
    <message>
        <source>contact_conversation_action</source>
        <extracomment>&quot;Conversation&quot;</extracomment>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>contact_call_action</source>
        <extracomment>&quot;Call&quot;</extracomment>
        <translation>Call</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <extracomment>&quot;Video call&quot;</extracomment>
        <translation>Video call</translation>
    </message>
</context>
<context>
    <name>CallHistoryListView</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>call_history_entry_accessible_name</source>
        <extracomment>&quot;%1 - %2 - %3 - right arrow for call-back button&quot;</extracomment>
        <translation>%1 - %2 - %3 - right arrow for call-back button</translation>
    </message>
    <message>
        <source>notification_missed_call_title</source>
        <extracomment>&quot;Missed call&quot;</extracomment>
        <translation>Missed call</translation>
    </message>
    <message>
        <source>call_outgoing</source>
        <extracomment>&quot;Outgoing call&quot;</extracomment>
        <translation>Outgoing call</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>call_name_accessible_button</source>
        <extracomment>&quot;Call %1&quot;</extracomment>
        <translation>Call %1</translation>
    </message>
</context>
<context>
    <name>CallLayout</name>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Copied</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <extracomment>&quot;The meeting link has been copied to the clipboard&quot;</extracomment>
        <translation>The meeting link has been copied to the clipboard</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copy_failed</source>
        <extracomment>&quot;The meeting link could not be copied to the clipboard&quot;</extracomment>
        <translation>The meeting link could not be copied to the clipboard</translation>
    </message>
    <message>
        <source>meeting_event_conference_destroyed</source>
        <extracomment>&quot;You have left the meeting&quot;</extracomment>
        <translation>You have left the meeting</translation>
    </message>
    <message>
        <source>call_ended_by_user</source>
        <extracomment>&quot;You have ended the call&quot;</extracomment>
        <translation>You have ended the call</translation>
    </message>
    <message>
        <source>call_ended_by_remote</source>
        <extracomment>&quot;Your caller has ended the call&quot;</extracomment>
        <translation>Your caller has ended the call</translation>
    </message>
    <message>
        <source>conference_call_empty</source>
        <extracomment>&quot;Waiting for other participants…&quot;</extracomment>
        <translation>Waiting for other participants…</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <extracomment>&quot;Share link&quot;</extracomment>
        <translation>Share link</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>remote_group_call</source>
        <translation>Remote group call</translation>
    </message>
    <message>
        <source>local_group_call</source>
        <translation>Local group call</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_merge_calls_failed_message</source>
        <translation>Failed to merge calls !</translation>
    </message>
</context>
<context>
    <name>CallListPanel</name>
    <message>
        <source>Merger tous les appels</source>
        <extracomment>&quot;Merge all calls&quot;</extracomment>
        <translation>Merge all calls</translation>
    </message>
</context>
<context>
    <name>CallListView</name>
    <message>
        <source>meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>paused_call_or_meeting</source>
        <translation>%1 paused</translation>
    </message>
    <message>
        <source>ongoing_call_or_meeting</source>
        <translation>Ongoing %1</translation>
    </message>
    <message>
        <source>transfer_call_name_accessible_name</source>
        <translation>Transfer call %1</translation>
    </message>
    <message>
        <source>resume_call_name_accessible_name</source>
        <translation>Resume %1 call</translation>
    </message>
    <message>
        <source>pause_call_name_accessible_name</source>
        <translation>Pause %1 call</translation>
    </message>
    <message>
        <source>end_call_name_accessible_name</source>
        <translation>End %1 call</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>accept_call_name_accessible_name</source>
        <extracomment>&quot;Accept %1 call&quot;</extracomment>
        <translation>Accept %1 call</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>call_error_no_response_toast</source>
        <translation>No response</translation>
    </message>
    <message>
        <source>call_error_forbidden_resource_toast</source>
        <translation>403 : Forbidden resource</translation>
    </message>
    <message>
        <source>call_error_user_declined_toast</source>
        <translation>User declined the call</translation>
    </message>
    <message>
        <source>call_error_user_not_found_toast</source>
        <translation>User was not found</translation>
    </message>
    <message>
        <source>call_error_not_answered_toast</source>
        <translation>Request timeout</translation>
    </message>
    <message>
        <source>call_error_user_busy_toast</source>
        <translation>User is busy</translation>
    </message>
    <message>
        <source>call_error_io_error_toast</source>
        <translation>Unavailable service or network error</translation>
    </message>
    <message>
        <source>call_error_do_not_disturb_toast</source>
        <translation>User cannot be disturbed</translation>
    </message>
    <message>
        <source>call_error_incompatible_media_params_toast</source>
        <translation>User can&apos;t accept your call</translation>
    </message>
    <message>
        <source>call_error_temporarily_unavailable_toast</source>
        <translation>Temporarily unavailable</translation>
    </message>
    <message>
        <source>call_error_server_timeout_toast</source>
        <translation>Server timeout</translation>
    </message>
</context>
<context>
    <name>CallPage</name>
    <message>
        <source>history_call_start_title</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>New call</translation>
    </message>
    <message>
        <source>call_history_empty_title</source>
        <extracomment>&quot;Empty call history&quot;</extracomment>
        <translation>Empty call history</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_title</source>
        <extracomment>&quot;Delete call history ?&quot;</extracomment>
        <translation>Delete call history ?</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_message</source>
        <extracomment>&quot;Call history will be permanently deleted.&quot;</extracomment>
        <translation>Call history will be permanently deleted.</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_title</source>
        <extracomment>&quot;Delete call history ?&quot;</extracomment>
        <translation>Delete call history ?</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_message</source>
        <extracomment>&quot;Call history with this user will be permanently deleted.&quot;</extracomment>
        <translation>Call history with this user will be permanently deleted.</translation>
    </message>
    <message>
        <source>call_history_call_list_title</source>
        <extracomment>&quot;Calls&quot;</extracomment>
        <translation>Calls</translation>
    </message>
    <message>
        <source>call_history_list_options_accessible_name</source>
        <extracomment>&quot;Call history options&quot;</extracomment>
        <translation>Call history options</translation>
    </message>
    <message>
        <source>menu_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Delete history</translation>
    </message>
    <message>
        <source>create_new_call_accessible_name</source>
        <extracomment>&quot;Create new call&quot;</extracomment>
        <translation>Create new call</translation>
    </message>
    <message>
        <source>call_search_in_history</source>
        <extracomment>&quot;Find call&quot;</extracomment>
        <translation>Find call</translation>
    </message>
    <message>
        <source>call_forward_to_address_info</source>
        <extracomment>&quot;Forward calls to: &quot;</extracomment>
        <translation>Forward calls to: </translation>
    </message>
    <message>
        <source>call_forward_to_address_info_voicemail</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result found…&quot;</extracomment>
        <translation>No result found…</translation>
    </message>
    <message>
        <source>history_list_empty_history</source>
        <extracomment>&quot;No call in history&quot;</extracomment>
        <translation>No call in history</translation>
    </message>
    <message>
        <source>return_to_call_history_accessible_name</source>
        <extracomment>&quot;Return to call history&quot;</extracomment>
        <translation>Return to call history</translation>
    </message>
    <message>
        <source>call_action_start_new_call</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>New call</translation>
    </message>
    <message>
        <source>call_start_group_call_title</source>
        <extracomment>&quot;Group call&quot;</extracomment>
        <translation>Group call</translation>
    </message>
    <message>
        <source>call_action_start_group_call</source>
        <extracomment>&quot;Start&quot;</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>group_call_error_must_have_name</source>
        <extracomment>&quot;A name must be provided for the call&quot;</extracomment>
        <translation>A name must be provided for the call</translation>
    </message>
    <message>
        <source>group_call_error_not_connected</source>
        <extracomment>&quot;You are not connected&quot;</extracomment>
        <translation>You are not connected</translation>
    </message>
    <message>
        <source>call_history_options_accessible_name</source>
        <extracomment>&quot;Call history options&quot;</extracomment>
        <translation>Call history options</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Show contact</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <extracomment>&quot;Add to contacts&quot;</extracomment>
        <translation>Add to contacts</translation>
    </message>
    <message>
        <source>menu_copy_sip_address</source>
        <extracomment>&quot;Copy SIP address&quot;</extracomment>
        <translation>Copy SIP address</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_toast</source>
        <extracomment>&quot;SIP address copied&quot;</extracomment>
        <translation>SIP address copied</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_message</source>
        <extracomment>&quot;The address has been copied to the clipboard&quot;</extracomment>
        <translation>The address has been copied to the clipboard</translation>
    </message>
    <message>
        <source>sip_address_copy_to_clipboard_error</source>
        <extracomment>&quot;Error copying address&quot;</extracomment>
        <translation>Error copying address</translation>
    </message>
    <message>
        <source>notification_missed_call_title</source>
        <extracomment>&quot;Missed call&quot;</extracomment>
        <translation>Missed call</translation>
    </message>
    <message>
        <source>call_outgoing</source>
        <extracomment>&quot;Outgoing call&quot;</extracomment>
        <translation>Outgoing call</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Incoming call</translation>
    </message>
</context>
<context>
    <name>CallSecurityIndicator</name>
    <message>
        <source>conference_end_to_end_encrypted</source>
        <extracomment>&quot;End to end encrypted meeting&quot;</extracomment>
        <translation>End to end encrypted meeting</translation>
    </message>
    <message>
        <source>conference_srtp_point_to_point_encrypted</source>
        <extracomment>&quot;Point to point encrypted meeting&quot;</extracomment>
        <translation>Point to point encrypted meeting</translation>
    </message>
    <message>
        <source>call_srtp_point_to_point_encrypted</source>
        <extracomment>&quot;Point-to-point encrypted call&quot;</extracomment>
        <translation>Point-to-point encrypted call</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_required</source>
        <extracomment>&quot;Validation required&quot;</extracomment>
        <translation>Validation required</translation>
    </message>
    <message>
        <source>call_zrtp_end_to_end_encrypted</source>
        <extracomment>&quot;End-to-end encrypted call&quot;</extracomment>
        <translation>End-to-end encrypted call</translation>
    </message>
    <message>
        <source>call_waiting_for_encryption_info</source>
        <extracomment>&quot;Waiting for encryption&quot;</extracomment>
        <translation>Waiting for encryption</translation>
    </message>
</context>
<context>
    <name>CallSettingsLayout</name>
    <message>
        <source>settings_call_devices_title</source>
        <extracomment>&quot;Devices&quot;</extracomment>
        <translation>Devices</translation>
    </message>
    <message>
        <source>settings_call_devices_subtitle</source>
        <extracomment>&quot;You can change the audio output devices, microphone, and camera.&quot;</extracomment>
        <translation>You can change the audio output devices, microphone, and camera.</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_title</source>
        <extracomment>&quot;Echo canceller&quot;</extracomment>
        <translation>Echo canceller</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_subtitle</source>
        <extracomment>&quot;Prevents echo from being heard by your correspondent&quot;</extracomment>
        <translation>Prevents echo from being heard by your correspondent</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_title</source>
        <extracomment>&quot;Noise suppression&quot;</extracomment>
        <translation>Noise suppression</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_subtitle</source>
        <extracomment>&quot;Cleans up unwanted background noise&quot;</extracomment>
        <translation>Cleans up unwanted background noise</translation>
    </message>
    <message>
        <source>settings_calls_auto_record_title</source>
        <extracomment>&quot;Enable automatic call recording&quot;</extracomment>
        <translation>Enable automatic call recording</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_title</source>
        <extracomment>&quot;Automatically answer incoming calls&quot;</extracomment>
        <translation>Automatically answer incoming calls</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_subtitle</source>
        <extracomment>&quot;Incoming calls will be answered automatically&quot;</extracomment>
        <translation>Incoming calls will be answered automatically</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_title</source>
        <extracomment>&quot;Keep the call view in background&quot;</extracomment>
        <translation>Keep the call view in background</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_subtitle</source>
        <extracomment>&quot;The call window will not be brought to the foreground&quot;</extracomment>
        <translation>The call window will not be brought to the foreground</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_title</source>
        <extracomment>&quot;Tones&quot;</extracomment>
        <translation>Tones</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_subtitle</source>
        <extracomment>&quot;Enable tones&quot;</extracomment>
        <translation>Enable tones</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title</source>
        <extracomment>&quot;Command Line to run upon incoming call&quot;</extracomment>
        <translation>Command Line to run upon incoming call</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title_place_holder</source>
        <extracomment>&quot;command &quot;https://example.org/incoming?phone=$1&amp;displayName=$2&quot;&quot;</extracomment>
        <translation>command &quot;https://example.org/incoming?phone=$1&amp;displayName=$2&quot;</translation>
    </message>
    <message>
        <source>settings_calls_command_line_error_program_placeholder</source>
        <extracomment>&quot;The program (first word) cannot contain $1 or $2: a caller would choose what runs&quot;</extracomment>
        <translation>The program (first word) cannot contain $1 or $2: a caller would choose what runs</translation>
    </message>
    <message>
        <source>settings_calls_command_line_error_launch_placeholder</source>
        <extracomment>&quot;$1 and $2 cannot stand where they would choose what runs: in the words of env, sudo and the like, in a shell&apos;s options, or where a shell&apos;s script starts a command or writes a file&quot;</extracomment>
        <translation>$1 and $2 cannot stand where they would choose what runs: in the words of env, sudo and the like, in a shell&apos;s options, or where a shell&apos;s script starts a command or writes a file</translation>
    </message>
</context>
<context>
    <name>CallSettingsPanel</name>
    <message>
        <source>close_name_panel_accessible_button</source>
        <extracomment>&quot;Close %1 panel&quot;</extracomment>
        <translation>Close %1 panel</translation>
    </message>
</context>
<context>
    <name>CallSidePanel</name>
    <message>
        <source>call_transfer_current_call_title</source>
        <extracomment>&quot;Transfer %1 to…&quot;</extracomment>
        <translation>Transfer %1 to…</translation>
    </message>
    <message>
        <source>call_action_start_new_call</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>New call</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <extracomment>&quot;Dialer&quot;</extracomment>
        <translation>Dialer</translation>
    </message>
    <message>
        <source>call_action_change_layout</source>
        <extracomment>&quot;Change layout&quot;</extracomment>
        <translation>Change layout</translation>
    </message>
    <message>
        <source>call_action_go_to_calls_list</source>
        <extracomment>&quot;Call list&quot;</extracomment>
        <translation>Call list</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>conference_action_screen_sharing</source>
        <extracomment>&quot;Share your screen&quot;</extracomment>
        <translation>Share your screen</translation>
    </message>
    <message>
        <source>call_encryption_title</source>
        <extracomment>&quot;Encryption&quot;</extracomment>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>call_stats_title</source>
        <extracomment>&quot;Statistics&quot;</extracomment>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>add</source>
        <extracomment>&quot;Add&quot;</extracomment>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>CallStatistics</name>
    <message>
        <source>call_stats_audio_title</source>
        <extracomment>&quot;Audio&quot;</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>call_stats_video_title</source>
        <extracomment>&quot;Video&quot;</extracomment>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>CallTransferPanel</name>
    <message>
        <source>call_transfer_confirm_dialog_tittle</source>
        <extracomment>&quot;Confirm transfer&quot;</extracomment>
        <translation>Confirm transfer</translation>
    </message>
    <message>
        <source>call_transfer_confirm_dialog_message</source>
        <extracomment>&quot;You are going to transfer %1 to %2.&quot;</extracomment>
        <translation>You are going to transfer %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CallsWindow</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>conference_error_empty_uri</source>
        <extracomment>&quot;Meeting could not start due to URI error.&quot;</extracomment>
        <translation>Meeting could not start due to URI error.</translation>
    </message>
    <message>
        <source>call_transfer_in_progress_toast</source>
        <extracomment>&quot;Transfer in progress, please wait&quot;</extracomment>
        <translation>Transfer in progress, please wait</translation>
    </message>
    <message>
        <source>call_transfer_failed_toast</source>
        <extracomment>&quot;Transfer failed&quot;</extracomment>
        <translation>Transfer failed</translation>
    </message>
    <message>
        <source>call_close_window_dialog_title</source>
        <extracomment>&quot;End all current calls ?&quot;</extracomment>
        <translation>End all current calls ?</translation>
    </message>
    <message>
        <source>call_close_window_dialog_message</source>
        <extracomment>&quot;The window is about to be closed. This will end all current calls.&quot;</extracomment>
        <translation>The window is about to be closed. This will end all current calls.</translation>
    </message>
    <message>
        <source>call_quit_dialog_message</source>
        <extracomment>&quot;Orvelle is about to quit. This will end all current calls.&quot;</extracomment>
        <translation>Orvelle is about to quit. This will end all current calls.</translation>
    </message>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Copied</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <extracomment>&quot;Meeting link has been copied to the clipboard&quot;</extracomment>
        <translation>Meeting link has been copied to the clipboard</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copy_failed</source>
        <extracomment>&quot;The meeting link could not be copied to the clipboard&quot;</extracomment>
        <translation>The meeting link could not be copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>CarddavModel</name>
    <message>
        <source>settings_contacts_carddav_credentials_elsewhere_error</source>
        <extracomment>&quot;Another address book, %1, keeps a password for this user name and realm on another server, and a password goes only to the server it was typed for. Save this one with another user name, or remove %1 first.&quot;</extracomment>
        <translation>Another address book, %1, keeps a password for this user name and realm on another server, and a password goes only to the server it was typed for. Save this one with another user name, or remove %1 first.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_moved_message</source>
        <extracomment>&quot;The server moved this address book to %1, another server. Check that this is its new address, and enter it if you trust it.&quot;</extracomment>
        <translation>The server moved this address book to %1, another server. Check that this is its new address, and enter it if you trust it.</translation>
    </message>
</context>
<context>
    <name>CarddavSettingsLayout</name>
    <message>
        <source>settings_contacts_delete_carddav_server_title</source>
        <extracomment>&quot;Delete CardDAV address book?&quot;</extracomment>
        <translation>Delete CardDAV address book?</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_title</source>
        <extracomment>&quot;CardDAV address book&quot;</extracomment>
        <translation>CardDAV address book</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <extracomment>&quot;Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book.&quot;</extracomment>
        <translation>Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book.</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Save</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_invalid_error</source>
        <extracomment>&quot;Check that all information has been entered.&quot;</extracomment>
        <translation>Check that all information has been entered.</translation>
    </message>
    <message>
        <source>information_popup_synchronization_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Success</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_synchronization_success_message</source>
        <extracomment>&quot;The CardDAV address book is synchronized.&quot;</extracomment>
        <translation>The CardDAV address book is synchronized.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_message</source>
        <extracomment>&quot;Synchronization error : %1&quot;</extracomment>
        <translation>Synchronization error : %1</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Display name</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_server_url_title</source>
        <extracomment>&quot;Server URL&quot;</extracomment>
        <translation>Server URL</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Username</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Password</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_realm_title</source>
        <extracomment>&quot;Authentication realm&quot;</extracomment>
        <translation>Authentication realm</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_use_as_default_title</source>
        <extracomment>&quot;Store newly created contacts here&quot;</extracomment>
        <translation>Store newly created contacts here</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_password_dropped</source>
        <extracomment>&quot;A password kept for this address book is not used for another server URL or user name: type it again, or the address book is saved without one.&quot;</extracomment>
        <translation>A password kept for this address book is not used for another server URL or user name: type it again, or the address book is saved without one.</translation>
    </message>
</context>
<context>
    <name>ChangeLayoutForm</name>
    <message>
        <source>conference_layout_grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Active speaker</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Audio only</translation>
    </message>
</context>
<context>
    <name>ChatAudioContent</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ChatCore</name>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>info_toast_deleted_message_history</source>
        <translation>Message history has been deleted</translation>
    </message>
</context>
<context>
    <name>ChatDroppableTextArea</name>
    <message>
        <source>chat_view_send_area_placeholder_text</source>
        <extracomment>&quot;Say something…&quot;</extracomment>
        <translation>Say something…</translation>
    </message>
</context>
<context>
    <name>ChatListView</name>
    <message>
        <source>focused_chat_accessible_label</source>
        <extracomment>&quot;%1 chat %2&quot;</extracomment>
        <translation>%1 chat %2</translation>
    </message>
    <message>
        <source>unread_messages_accessible_label</source>
        <extracomment>&quot;: %1 unread messages&quot;</extracomment>
        <translation>: %1 unread messages</translation>
    </message>
    <message>
        <source>chat_message_is_writing_info</source>
        <extracomment>&quot;%1 is writing…&quot;</extracomment>
        <translation>%1 is writing…</translation>
    </message>
    <message>
        <source>chat_message_draft_sending_text</source>
        <extracomment>&quot;Draft : %1&quot;</extracomment>
        <translation>Draft : %1</translation>
    </message>
    <message>
        <source>chat</source>
        <extracomment>&quot;%1 chat&quot;</extracomment>
        <translation>%1 chat</translation>
    </message>
    <message>
        <source>chat_room_unmute</source>
        <extracomment>&quot;Unmute&quot;</extracomment>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>chat_room_mute</source>
        <extracomment>&quot;Mute&quot;</extracomment>
        <translation>Mute</translation>
    </message>
    <message>
        <source>chat_room_mark_as_read</source>
        <extracomment>&quot;Mark as read&quot;</extracomment>
        <translation>Mark as read</translation>
    </message>
    <message>
        <source>chat_room_leave</source>
        <extracomment>&quot;Leave&quot;</extracomment>
        <translation>Leave</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_title</source>
        <extracomment>&quot;Leave the conversation ?&quot;</extracomment>
        <translation>Leave the conversation ?</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_message</source>
        <extracomment>&quot;You will not be able to send or receive messages in this conversation anymore. Do You want to continue ?&quot;</extracomment>
        <translation>You will not be able to send or receive messages in this conversation anymore. Do You want to continue ?</translation>
    </message>
    <message>
        <source>chat_room_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_title</source>
        <extracomment>&quot;Delete the conversation ?&quot;</extracomment>
        <translation>Delete the conversation ?</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_message</source>
        <extracomment>&quot;This conversation and all its messages will be deleted. Do You want to continue ?&quot;</extracomment>
        <translation>This conversation and all its messages will be deleted. Do You want to continue ?</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <source>chat_message_copied_to_clipboard_title</source>
        <extracomment>&quot;Copied&quot; / &quot;in clipboard&quot;</extracomment>
        <translation>Copied</translation>
    </message>
    <message>
        <source>chat_message_copied_to_clipboard_toast</source>
        <translation>in clipboard</translation>
    </message>
    <message>
        <source>chat_message_forwarded</source>
        <extracomment>&quot;Forwarded&quot;</extracomment>
        <translation>Forwarded</translation>
    </message>
    <message>
        <source>chat_message_remote_replied_to</source>
        <extracomment>&quot;%1 replied to %2&quot; / &quot;%1 replied to&quot;</extracomment>
        <translation>%1 replied to %2</translation>
    </message>
    <message>
        <source>chat_message_remote_replied</source>
        <translation>%1 replied to</translation>
    </message>
    <message>
        <source>chat_message_user_replied_to</source>
        <extracomment>&quot;You replied to %1&quot; / &quot;You replied&quot;</extracomment>
        <translation>You replied to %1</translation>
    </message>
    <message>
        <source>chat_message_user_replied</source>
        <translation>You replied</translation>
    </message>
    <message>
        <source>conversation_message_edited_label</source>
        <extracomment>&quot;Edited&quot;</extracomment>
        <translation>Edited</translation>
    </message>
    <message>
        <source>chat_message_send_again</source>
        <extracomment>&quot;Re-send&quot;</extracomment>
        <translation>Re-send</translation>
    </message>
    <message>
        <source>chat_message_reception_info</source>
        <extracomment>&quot;Reception info&quot;</extracomment>
        <translation>Reception info</translation>
    </message>
    <message>
        <source>menu_edit_chat_message</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>chat_message_reply</source>
        <extracomment>&quot;Reply&quot;</extracomment>
        <translation>Reply</translation>
    </message>
    <message>
        <source>chat_message_copy_selection</source>
        <extracomment>&quot;Copy selection&quot; / &quot;Copy&quot;</extracomment>
        <translation>Copy selection</translation>
    </message>
    <message>
        <source>chat_message_copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>chat_message_forward</source>
        <extracomment>&quot;Forward&quot;</extracomment>
        <translation>Forward</translation>
    </message>
    <message>
        <source>chat_message_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>download_file_default_error</source>
        <translation>Error downloading file %1</translation>
    </message>
    <message>
        <source>popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>popup_open_file_error_does_not_exist_message</source>
        <translation>Could not open file : unknown path %1</translation>
    </message>
    <message>
        <source>popup_open_file_error_no_app_message</source>
        <translation>No app on this computer could open %1.</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentList</name>
    <message>
        <source>popup_error_title</source>
        <translation>Error adding file</translation>
    </message>
    <message>
        <source>popup_error_path_does_not_exist_message</source>
        <translation>File was not found: %1</translation>
    </message>
    <message>
        <source>popup_error_nb_files_not_found_message</source>
        <translation>%1 files were not found</translation>
    </message>
    <message numerus="yes">
        <source>popup_error_max_files_count_message</source>
        <translation>
            <numerusform>You can send 12 files maximum at a time. %n file was ignored</numerusform>
            <numerusform>You can send 12 files maximum at a time. %n files were ignored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_error_file_too_big_message</source>
        <translation>
            <numerusform>%n files were ignored cause they exceed the maximum size. (Size limit=%2)</numerusform>
            <numerusform>%n files were ignored cause they exceed the maximum size. (Size limit=%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_error_unsupported_file_message</source>
        <translation>Unable to get supported mime type for: `%1`.</translation>
    </message>
    <message>
        <source>popup_error_unsupported_files_message</source>
        <translation>Unable to get supported mime type for %1 files.</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentModel</name>
    <message>
        <source>download_error_object_doesnt_exist</source>
        <translation>Internal error : message object associated to this content does not exist anymore !</translation>
    </message>
    <message>
        <source>download_file_server_error</source>
        <translation>Error while trying to download content : %1</translation>
    </message>
    <message>
        <source>download_file_error_no_safe_file_path</source>
        <translation>Unable to create safe file path for: %1</translation>
    </message>
    <message>
        <source>download_file_error_file_transfer_unavailable</source>
        <translation>This file was already downloaded and is no more on the server. Your peer have to resend it if you want to get it</translation>
    </message>
    <message>
        <source>download_file_error_null_name</source>
        <translation>Content name is null, can&apos;t download it !</translation>
    </message>
    <message>
        <source>download_file_error_unable_to_download</source>
        <translation>Unable to download file of entry %1</translation>
    </message>
</context>
<context>
    <name>ChatMessageCore</name>
    <message>
        <source>all_reactions_label</source>
        <translation>Reactions</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>The message has been deleted</translation>
    </message>
</context>
<context>
    <name>ChatMessageInvitationBubble</name>
    <message>
        <source>ics_bubble_meeting_time_range</source>
        <extracomment>&quot;from %1 to %2 (UTC%3)&quot;: start and end hours of a meeting, then its zone&apos;s offset</extracomment>
        <translation>from %1 to %2 (UTC%3)</translation>
    </message>
    <message>
        <source>ics_bubble_meeting_modified</source>
        <extracomment>&quot;Meeting has been updated&quot;</extracomment>
        <translation>Meeting has been updated</translation>
    </message>
    <message>
        <source>ics_bubble_meeting_cancelled</source>
        <extracomment>&quot;Meeting has been cancelled&quot;</extracomment>
        <translation>Meeting has been cancelled</translation>
    </message>
    <message>
        <source>ics_bubble_not_from_organizer</source>
        <extracomment>&quot;Sent by %1, who is not this meeting&apos;s organiser&quot;: %1 is the address the invitation came from</extracomment>
        <translation>Sent by %1, who is not this meeting&apos;s organiser</translation>
    </message>
    <message>
        <source>ics_bubble_description_title</source>
        <extracomment>&quot;Description&quot;</extracomment>
        <translation>Description</translation>
    </message>
    <message numerus="yes">
        <source>ics_bubble_participants</source>
        <extracomment>&quot;%1 participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 participant</numerusform>
            <numerusform>%1 participants</numerusform>
        </translation>
    </message>
    <message>
        <source>ics_bubble_join</source>
        <extracomment>&quot;Join&quot;</extracomment>
        <translation>Join</translation>
    </message>
</context>
<context>
    <name>ChatMessagesListView</name>
    <message>
        <source>popup_info_find_message_title</source>
        <extracomment>&quot;Find message&quot;</extracomment>
        <translation>Find message</translation>
    </message>
    <message>
        <source>info_popup_last_result_message</source>
        <extracomment>&quot;Last result reached&quot; / &quot;First result reached&quot;</extracomment>
        <translation>Last result reached</translation>
    </message>
    <message>
        <source>info_popup_first_result_message</source>
        <translation>First result reached</translation>
    </message>
    <message>
        <source>info_popup_no_result_message</source>
        <extracomment>&quot;No result found&quot;</extracomment>
        <translation>No result found</translation>
    </message>
    <message>
        <source>chat_message_is_writing_info</source>
        <extracomment>&quot;%1 is writing…&quot;</extracomment>
        <translation>%1 is writing…</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_title</source>
        <extracomment>&quot;End to end encrypted chat&quot; / &quot;This conversation is not encrypted !&quot;</extracomment>
        <translation>End to end encrypted chat</translation>
    </message>
    <message>
        <source>unencrypted_conversation_warning</source>
        <translation>This conversation is not encrypted !</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_message</source>
        <translation>Messages in this conversation are e2e encrypted.
Only your correspondent can decrypt them.</translation>
    </message>
    <message>
        <source>chat_message_list_not_encrypted_header_message</source>
        <translation>Messages are not end to end encrypted, 
 may sure you don&apos;t share any sensitive information !</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <extracomment>&quot;Deleted&quot; / &quot;The message has been deleted&quot;</extracomment>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>The message has been deleted</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_chat_message_title</source>
        <extracomment>&quot;Delete this message?&quot;</extracomment>
        <translation>Delete this message?</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_locally_label</source>
        <extracomment>&quot;For me&quot;</extracomment>
        <translation>For me</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_for_everyone_label</source>
        <extracomment>&quot;For everyone&quot;</extracomment>
        <translation>For everyone</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>info_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_chatroom_creation_failed</source>
        <extracomment>&quot;Chat room creation failed !&quot;</extracomment>
        <translation>Chat room creation failed !</translation>
    </message>
    <message>
        <source>chat_start_title</source>
        <extracomment>&quot;New conversation&quot;</extracomment>
        <translation>New conversation</translation>
    </message>
    <message>
        <source>chat_empty_title</source>
        <extracomment>&quot;No conversation&quot;</extracomment>
        <translation>No conversation</translation>
    </message>
    <message>
        <source>loading_popup_chatroom_creation_pending_message</source>
        <extracomment>&quot;Chat room is being created...&quot;</extracomment>
        <translation>Chat room is being created...</translation>
    </message>
    <message>
        <source>chat_list_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>chat_option_acccessibility_label</source>
        <extracomment>&quot;Chat option&quot;</extracomment>
        <translation>Chat option</translation>
    </message>
    <message>
        <source>menu_mark_all_as_read</source>
        <extracomment>&quot;Mark all as read&quot;</extracomment>
        <translation>Mark all as read</translation>
    </message>
    <message>
        <source>new_chat_acccessibility_label</source>
        <extracomment>&quot;New chat&quot;</extracomment>
        <translation>New chat</translation>
    </message>
    <message>
        <source>chat_search_in_history</source>
        <extracomment>&quot;Search for a chat&quot;</extracomment>
        <translation>Search for a chat</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result…&quot;</extracomment>
        <translation>No result…</translation>
    </message>
    <message>
        <source>chat_list_empty_history</source>
        <extracomment>&quot;No conversation in history&quot;</extracomment>
        <translation>No conversation in history</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Return</translation>
    </message>
    <message>
        <source>chat_action_start_new_chat</source>
        <extracomment>&quot;New conversation&quot;</extracomment>
        <translation>New conversation</translation>
    </message>
    <message>
        <source>chat_start_group_chat_title</source>
        <extracomment>&quot;New group&quot;</extracomment>
        <translation>New group</translation>
    </message>
    <message>
        <source>chat_action_start_group_chat</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Create</translation>
    </message>
    <message>
        <source>group_chat_error_must_have_name</source>
        <extracomment>&quot;A name must be set for the group&quot;</extracomment>
        <translation>A name must be set for the group</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>group_chat_error_no_participant</source>
        <extracomment>&quot;Please select at least one participant&quot;</extracomment>
        <translation>Please select at least one participant</translation>
    </message>
    <message>
        <source>group_call_error_not_connected</source>
        <extracomment>&quot;You are not connected&quot;</extracomment>
        <translation>You are not connected</translation>
    </message>
    <message>
        <source>chat_creation_in_progress</source>
        <extracomment>&quot;Chat creation pending…&quot;</extracomment>
        <translation>Chat creation pending…</translation>
    </message>
    <message>
        <source>information_popup_chat_creation_failed_message</source>
        <extracomment>&quot;Creation failed&quot;</extracomment>
        <translation>Creation failed</translation>
    </message>
</context>
<context>
    <name>ChatSettingsLayout</name>
    <message>
        <source>settings_chat_attached_files_title</source>
        <extracomment>&quot;Attached files&quot;</extracomment>
        <translation>Attached files</translation>
    </message>
    <message>
        <source>settings_chat_notifications_title</source>
        <extracomment>&quot;Notifications&quot;</extracomment>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_title</source>
        <extracomment>&quot;Automatic download&quot;</extracomment>
        <translation>Automatic download</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_subtitle</source>
        <extracomment>&quot;Automatically download transferred or received files in conversations&quot;</extracomment>
        <translation>Automatically download transferred or received files in conversations</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_title</source>
        <extracomment>&quot;Files download folder&quot;</extracomment>
        <translation>Files download folder</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_browse_button</source>
        <extracomment>&quot;Browse folders&quot;</extracomment>
        <translation>Browse folders</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_title</source>
        <extracomment>&quot;Display content&quot;</extracomment>
        <translation>Display content</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_subtitle</source>
        <extracomment>&quot;Display the content of the received message&quot;</extracomment>
        <translation>Display the content of the received message</translation>
    </message>
</context>
<context>
    <name>CliModel</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_cli_unsupported_scheme_message</source>
        <translation>Not a valid link: its scheme is not supported. Nothing was done.</translation>
    </message>
    <message>
        <source>info_popup_cli_unreadable_command_message</source>
        <translation>This is neither a command nor a link Orvelle can read. Nothing was done.</translation>
    </message>
    <message>
        <source>info_popup_cli_unknown_method_message</source>
        <translation>The link asks for no action Orvelle knows. Nothing was done.</translation>
    </message>
    <message>
        <source>info_popup_cli_repeated_argument_message</source>
        <translation>The command gives the same argument twice with different values. Nothing was done.</translation>
    </message>
    <message>
        <source>info_popup_cli_stray_words_message</source>
        <translation>The command holds words that are no argument (a number with blanks must be in quotes). Nothing was done.</translation>
    </message>
    <message>
        <source>info_popup_cli_refused_action_message</source>
        <translation>A link cannot end, answer or decline a call. Nothing was done.</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <source>combobox_with_value_accessible_name</source>
        <translation>%1 current value %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, selected</translation>
    </message>
</context>
<context>
    <name>ConferenceInfoCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>conference_ics_error_not_written</source>
        <translation>Could not write the meeting&apos;s calendar file. Check the free space and the permissions of the program&apos;s data folder.</translation>
    </message>
    <message>
        <source>conference_ics_error_not_opened</source>
        <translation>No app on this computer could open the meeting&apos;s calendar file.</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_voicemail_address_undefined_message</source>
        <extracomment>&quot;The voicemail URI is not defined.&quot;</extracomment>
        <translation>The voicemail URI is not defined.</translation>
    </message>
    <message>
        <source>account_settings_name_accessible_name</source>
        <extracomment>&quot;Account settings of %1&quot;</extracomment>
        <translation>Account settings of %1</translation>
    </message>
</context>
<context>
    <name>ContactDetail</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>contact_details_share_error_mesage</source>
        <translation>VCard creation failed</translation>
    </message>
    <message>
        <source>contact_details_share_success_title</source>
        <translation>VCard created</translation>
    </message>
    <message>
        <source>contact_details_share_success_mesage</source>
        <translation>VCard has been saved in %1</translation>
    </message>
    <message>
        <source>contact_details_share_email_title</source>
        <translation>Share contact</translation>
    </message>
    <message>
        <source>contact_call_action</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>contact_message_action</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <translation>Video call</translation>
    </message>
    <message>
        <source>more_info_accessible_name</source>
        <translation>More info %1</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>Shrink %1</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>Expand %1</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>contact_details_numbers_and_addresses_title</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>call_adress_accessible_name</source>
        <translation>Call address %1</translation>
    </message>
    <message>
        <source>contact_details_company_name</source>
        <translation>Company :</translation>
    </message>
    <message>
        <source>contact_details_job_title</source>
        <translation>Job :</translation>
    </message>
    <message>
        <source>contact_details_medias_and_documents_title</source>
        <translation>Medias &amp; documents</translation>
    </message>
    <message>
        <source>contact_details_medias_subtitle</source>
        <translation>Show shared media</translation>
    </message>
    <message>
        <source>contact_details_documents_subtitle</source>
        <translation>Show shared documents</translation>
    </message>
    <message>
        <source>contact_details_trust_title</source>
        <translation>Trust</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_title</source>
        <translation>Trust Level - Verified Devices</translation>
    </message>
    <message>
        <source>contact_details_no_device_found</source>
        <translation>No device</translation>
    </message>
    <message>
        <source>contact_device_without_name</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>contact_make_call_check_device_trust</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>verify_device_accessible_name</source>
        <translation>Verify %1 device</translation>
    </message>
    <message>
        <source>contact_details_actions_title</source>
        <translation>Other actions</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>contact_details_share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Delete contact</translation>
    </message>
</context>
<context>
    <name>ContactEdition</name>
    <message>
        <source>contact_editor_title</source>
        <translation>Edit contact</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_first_name_or_company_not_filled</source>
        <translation>Please enter a first name or a company name</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_address_or_number_not_filled</source>
        <translation>Please enter a SIP address or phone number</translation>
    </message>
    <message>
        <source>contact_editor_dialog_cancel_change_message</source>
        <translation>Changes will be discarded. Do you wish to continue?</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>Close %1</translation>
    </message>
    <message>
        <source>contact_editor_add_image_label</source>
        <translation>Add an image</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>edit_contact_image_accessible_name</source>
        <translation>Edit contact image</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Delete contact</translation>
    </message>
    <message>
        <source>delete_contact_image_accessible_name</source>
        <translation>Delete contact image</translation>
    </message>
    <message>
        <source>contact_editor_first_name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>contact_editor_last_name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>contact_editor_company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>contact_editor_job_title</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>sip_address_number_accessible_name</source>
        <translation>SIP address number %1</translation>
    </message>
    <message>
        <source>sip_address</source>
        <translation>SIP address</translation>
    </message>
    <message>
        <source>remove_sip_address_accessible_name</source>
        <translation>Remove SIP address %1</translation>
    </message>
    <message>
        <source>new_sip_address_accessible_name</source>
        <translation>New SIP address</translation>
    </message>
    <message>
        <source>phone_number_number_accessible_name</source>
        <translation>Phone number number %1</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>remove_phone_number_accessible_name</source>
        <translation>Remove phone number %1</translation>
    </message>
    <message>
        <source>new_phone_number_accessible_name</source>
        <translation>New phone number</translation>
    </message>
</context>
<context>
    <name>ContactListItem</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_error</source>
        <extracomment>&quot;VCard creation failed&quot;</extracomment>
        <translation>VCard creation failed</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_title</source>
        <extracomment>&quot;VCard created&quot;</extracomment>
        <translation>VCard created</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_success</source>
        <extracomment>&quot;VCard has been saved in %1&quot;</extracomment>
        <translation>VCard has been saved in %1</translation>
    </message>
    <message>
        <source>contact_sharing_email_title</source>
        <extracomment>&quot;Share contact&quot;</extracomment>
        <translation>Share contact</translation>
    </message>
    <message>
        <source>call_with_contact_name_accessible_button</source>
        <extracomment>&quot;Call %1&quot;</extracomment>
        <translation>Call %1</translation>
    </message>
    <message>
        <source>video_call_with_contact_name_accessible_button</source>
        <extracomment>&quot;Video call %1&quot;</extracomment>
        <translation>Video call %1</translation>
    </message>
    <message>
        <source>message_with_contact_name_accessible_button</source>
        <extracomment>&quot;Message %1&quot;</extracomment>
        <translation>Message %1</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <extracomment>&quot;Remove from favorites&quot; / &quot;Add to favorites&quot;</extracomment>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>Partager</source>
        <extracomment>&quot;Share&quot;</extracomment>
        <translation>Share</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ContactListView</name>
    <message>
        <source>shrink_accessible_name</source>
        <extracomment>&quot;Shrink %1&quot; / &quot;Expand %1&quot;</extracomment>
        <translation>Shrink %1</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>Expand %1</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>contacts_add</source>
        <translation>Add a contact</translation>
    </message>
    <message>
        <source>contacts_list_empty</source>
        <translation>No contact at the moment</translation>
    </message>
    <message>
        <source>contact_new_title</source>
        <translation>New contact</translation>
    </message>
    <message>
        <source>create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>contact_edit_title</source>
        <translation>Edit contact</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>contact_dialog_delete_title</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>contact_dialog_delete_message</source>
        <translation>This contact will be permanently deleted.</translation>
    </message>
    <message>
        <source>contact_deleted_toast</source>
        <translation>Contact deleted</translation>
    </message>
    <message>
        <source>contact_deleted_message</source>
        <translation>%1 has been deleted</translation>
    </message>
    <message>
        <source>bottom_navigation_contacts_label</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>create_contact_accessible_name</source>
        <translation>Create new contact</translation>
    </message>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Find contact</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>No result…</translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <translation>No contact at the moment</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_popup_title</source>
        <translation>Increase trust level</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_popup_message</source>
        <translation>To increase trust level you must call your contact&apos;s devices and validate a code.
You are about to call &quot;%1&quot; do you want to continue?</translation>
    </message>
    <message>
        <source>popup_do_not_show_again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>dialog_call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_help_title</source>
        <translation>Trust level</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_help_message</source>
        <translation>Verify your contact&apos;s devices to confirm that your communications will be secure and uncompromised. When all are verified, you will reach the maximum trust level.</translation>
    </message>
    <message>
        <source>dialog_ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>ContactSharedFiles</name>
    <message>
        <source>contact_shared_medias_title</source>
        <translation>Shared medias</translation>
    </message>
    <message>
        <source>contact_shared_documents_title</source>
        <translation>Shared documents</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>Close %1</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_title</source>
        <extracomment>&quot;LDAP servers&quot;</extracomment>
        <translation>LDAP servers</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <extracomment>&quot;Add your LDAP servers to be able to search in the magic search bar.&quot;</extracomment>
        <translation>Add your LDAP servers to be able to search in the magic search bar.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_title</source>
        <extracomment>&quot;CardDAV address book&quot;</extracomment>
        <translation>CardDAV address book</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <extracomment>&quot;Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book.&quot;</extracomment>
        <translation>Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book.</translation>
    </message>
    <message>
        <source>settings_contacts_add_ldap_server_title</source>
        <extracomment>&quot;Add a LDAP server&quot;</extracomment>
        <translation>Add a LDAP server</translation>
    </message>
    <message>
        <source>settings_contacts_edit_ldap_server_title</source>
        <extracomment>&quot;Edit a LDAP server&quot;</extracomment>
        <translation>Edit a LDAP server</translation>
    </message>
    <message>
        <source>edit_ldap_server_accessible_name</source>
        <extracomment>&quot;Edit the LDAP server %1&quot;</extracomment>
        <translation>Edit the LDAP server %1</translation>
    </message>
    <message>
        <source>use_ldap_server_accessible_name</source>
        <extracomment>&quot;Use the LDAP server %1&quot;</extracomment>
        <translation>Use the LDAP server %1</translation>
    </message>
    <message>
        <source>settings_contacts_add_carddav_server_title</source>
        <extracomment>&quot;Add a CardDAV address book&quot;</extracomment>
        <translation>Add a CardDAV address book</translation>
    </message>
    <message>
        <source>settings_contacts_edit_carddav_server_title</source>
        <extracomment>&quot;Edit a CardDAV address book&quot;</extracomment>
        <translation>Edit a CardDAV address book</translation>
    </message>
    <message>
        <source>edit_cardav_server_accessible_name</source>
        <extracomment>&quot;Edit the CardDAV address book %1&quot;</extracomment>
        <translation>Edit the CardDAV address book %1</translation>
    </message>
    <message>
        <source>use_cardav_server_accessible_name</source>
        <extracomment>&quot;Use the CardDAV address book %1&quot;</extracomment>
        <translation>Use the CardDAV address book %1</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsProviderLayout</name>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Success</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <extracomment>&quot;Changes have been saved&quot;</extracomment>
        <translation>Changes have been saved</translation>
    </message>
    <message>
        <source>add</source>
        <extracomment>&quot;Add&quot;</extracomment>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>ConversationInfos</name>
    <message>
        <source>one_one_infos_call</source>
        <extracomment>&quot;Call&quot;</extracomment>
        <translation>Call</translation>
    </message>
    <message>
        <source>one_one_infos_unmute</source>
        <extracomment>&quot;Unmute&quot;</extracomment>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>one_one_infos_mute</source>
        <extracomment>&quot;Mute&quot;</extracomment>
        <translation>Mute</translation>
    </message>
    <message>
        <source>group_infos_meeting</source>
        <extracomment>&quot;Schedule a meeting&quot;</extracomment>
        <translation>Schedule a meeting</translation>
    </message>
    <message>
        <source>one_one_infos_open_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Show contact</translation>
    </message>
    <message>
        <source>one_one_infos_create_contact</source>
        <extracomment>&quot;Create contact&quot;</extracomment>
        <translation>Create contact</translation>
    </message>
    <message>
        <source>group_infos_participants</source>
        <extracomment>&quot;Participants (%1)&quot;</extracomment>
        <translation>Participants (%1)</translation>
    </message>
    <message>
        <source>group_infos_media_docs</source>
        <extracomment>&quot;Medias &amp; documents&quot;</extracomment>
        <translation>Medias &amp; documents</translation>
    </message>
    <message>
        <source>group_infos_shared_medias</source>
        <extracomment>&quot;Shared medias&quot;</extracomment>
        <translation>Shared medias</translation>
    </message>
    <message>
        <source>group_infos_shared_docs</source>
        <extracomment>&quot;Shared documents&quot;</extracomment>
        <translation>Shared documents</translation>
    </message>
    <message>
        <source>group_infos_other_actions</source>
        <extracomment>&quot;Other actions&quot;</extracomment>
        <translation>Other actions</translation>
    </message>
    <message>
        <source>group_infos_ephemerals</source>
        <extracomment>&quot;Ephemeral messages : &quot;</extracomment>
        <translation>Ephemeral messages : </translation>
    </message>
    <message>
        <source>group_infos_enable_ephemerals</source>
        <extracomment>&quot;Enable ephemeral messages&quot;</extracomment>
        <translation>Enable ephemeral messages</translation>
    </message>
    <message>
        <source>group_infos_leave_room</source>
        <extracomment>&quot;Leave Chat Room&quot;</extracomment>
        <translation>Leave Chat Room</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_title</source>
        <extracomment>&quot;Leave Chat Room ?&quot;</extracomment>
        <translation>Leave Chat Room ?</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>All the messages will be removed from the chat room. Do you want to continue ?</translation>
    </message>
    <message>
        <source>group_infos_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Delete history</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_title</source>
        <extracomment>&quot;Delete history ?&quot;</extracomment>
        <translation>Delete history ?</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>All the messages will be removed from the chat room. Do you want to continue ?</translation>
    </message>
    <message>
        <source>one_one_infos_ephemerals</source>
        <extracomment>&quot;Ephemeral messages : &quot;</extracomment>
        <translation>Ephemeral messages : </translation>
    </message>
    <message>
        <source>one_one_infos_enable_ephemerals</source>
        <extracomment>&quot;Enable ephemeral messages&quot;</extracomment>
        <translation>Enable ephemeral messages</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Delete history</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_title</source>
        <extracomment>&quot;Delete history ?&quot;</extracomment>
        <translation>Delete history ?</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>All the messages will be removed from the chat room. Do you want to continue ?</translation>
    </message>
</context>
<context>
    <name>CoreModel</name>
    <message>
        <source>fetching_config_empty_path_failure_error_message</source>
        <translation>Could not get file path for fetching config, return</translation>
    </message>
    <message>
        <source>fetching_config_invalid_address_error_message</source>
        <translation>The provisioning address is neither a web nor a file address the telephony core takes. Nothing was applied.</translation>
    </message>
    <message>
        <source>store_contacts_set_aside</source>
        <extracomment>&quot;Your contacts could not be read; they were kept in %1.&quot; (%1: the file they were set aside as)</extracomment>
        <translation>Your contacts could not be read; they were kept in %1.</translation>
    </message>
    <message>
        <source>store_contacts_left</source>
        <extracomment>&quot;Your contacts could not be read: %1 is in use or cannot be read now. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your contacts could not be read: %1 is in use or cannot be read now. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_call_history_set_aside</source>
        <extracomment>&quot;Your call history could not be read; it was kept in %1.&quot;</extracomment>
        <translation>Your call history could not be read; it was kept in %1.</translation>
    </message>
    <message>
        <source>store_call_history_left</source>
        <extracomment>&quot;Your call history could not be read: %1 is in use or cannot be read now. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Your call history could not be read: %1 is in use or cannot be read now. It was left as it is, and new calls are not kept in it until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_conversations_set_aside</source>
        <extracomment>&quot;Your conversations could not be read; they were kept in %1.&quot;</extracomment>
        <translation>Your conversations could not be read; they were kept in %1.</translation>
    </message>
    <message>
        <source>store_conversations_left</source>
        <extracomment>&quot;Your conversations could not be read: %1 is in use or cannot be read now. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Your conversations could not be read: %1 is in use or cannot be read now. It was left as it is, and new messages are not kept in it until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_meetings_set_aside</source>
        <extracomment>&quot;Your meetings could not be read; they were kept in %1.&quot;</extracomment>
        <translation>Your meetings could not be read; they were kept in %1.</translation>
    </message>
    <message>
        <source>store_meetings_left</source>
        <extracomment>&quot;Your meetings could not be read: %1 is in use or cannot be read now. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your meetings could not be read: %1 is in use or cannot be read now. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_contacts_not_written</source>
        <extracomment>&quot;Your contacts could not be saved: %1 cannot be written (is the disk full?). Changes to your contacts are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Your contacts could not be saved: %1 cannot be written (is the disk full?). Changes to your contacts are kept only until Orvelle closes.</translation>
    </message>
    <message>
        <source>store_call_history_not_written</source>
        <extracomment>&quot;Your call history could not be saved: %1 cannot be written (is the disk full?). New calls are kept in it only until Orvelle closes.&quot;</extracomment>
        <translation>Your call history could not be saved: %1 cannot be written (is the disk full?). New calls are kept in it only until Orvelle closes.</translation>
    </message>
    <message>
        <source>store_conversations_not_written</source>
        <extracomment>&quot;Your conversations could not be saved: %1 cannot be written (is the disk full?). New messages are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Your conversations could not be saved: %1 cannot be written (is the disk full?). New messages are kept only until Orvelle closes.</translation>
    </message>
    <message>
        <source>store_meetings_not_written</source>
        <extracomment>&quot;Your meetings could not be saved: %1 cannot be written (is the disk full?). Changes to your meetings are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Your meetings could not be saved: %1 cannot be written (is the disk full?). Changes to your meetings are kept only until Orvelle closes.</translation>
    </message>
    <message>
        <source>store_contacts_damaged_left</source>
        <extracomment>&quot;Your contacts could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your contacts could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_contacts_not_a_file</source>
        <extracomment>&quot;Your contacts could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your contacts could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your contacts are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_call_history_damaged_left</source>
        <extracomment>&quot;Your call history could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Your call history could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and new calls are not kept in it until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_call_history_not_a_file</source>
        <extracomment>&quot;Your call history could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Your call history could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and new calls are not kept in it until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_conversations_damaged_left</source>
        <extracomment>&quot;Your conversations could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Your conversations could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and new messages are not kept in it until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_conversations_not_a_file</source>
        <extracomment>&quot;Your conversations could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Your conversations could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and new messages are not kept in it until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_meetings_damaged_left</source>
        <extracomment>&quot;Your meetings could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your meetings could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_meetings_not_a_file</source>
        <extracomment>&quot;Your meetings could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your meetings could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your meetings are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_contacts_link</source>
        <extracomment>&quot;Your contacts could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your contacts could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_call_history_link</source>
        <extracomment>&quot;Your call history could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Your call history could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and new calls are not kept in it until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_conversations_link</source>
        <extracomment>&quot;Your conversations could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Your conversations could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and new messages are not kept in it until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_meetings_link</source>
        <extracomment>&quot;Your meetings could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your meetings could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_configuration_not_a_file</source>
        <extracomment>&quot;Your settings and accounts could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your settings and accounts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your settings and accounts could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your settings and accounts are not kept until Orvelle starts again.</translation>
    </message>
    <message>
        <source>store_configuration_left</source>
        <extracomment>&quot;Your settings and accounts could not be read: %1 cannot be read. It was left as it is, and changes to your settings and accounts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Your settings and accounts could not be read: %1 cannot be read. It was left as it is, and changes to your settings and accounts are not kept until Orvelle starts again.</translation>
    </message>
</context>
<context>
    <name>CoreSecrets</name>
    <message>
        <source>keychain_provisioning_not_read</source>
        <extracomment>&quot;The provisioning address could not be read from your keychain: the remote configuration was not fetched at this start.&quot;</extracomment>
        <translation>The provisioning address could not be read from your keychain: the remote configuration was not fetched at this start.</translation>
    </message>
    <message>
        <source>keychain_directories_not_read</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories could not be read from your keychain: the directories are used without them until Orvelle starts again.&quot;</extracomment>
        <translation>The passwords of your LDAP and CardDAV directories could not be read from your keychain: the directories are used without them until Orvelle starts again.</translation>
    </message>
    <message>
        <source>keychain_provisioning_not_kept</source>
        <extracomment>&quot;The provisioning address could not be kept in your keychain. Orvelle uses it until it closes and writes it to no file: give it again after the next start.&quot;</extracomment>
        <translation>The provisioning address could not be kept in your keychain. Orvelle uses it until it closes and writes it to no file: give it again after the next start.</translation>
    </message>
    <message>
        <source>keychain_provisioning_not_moved</source>
        <extracomment>&quot;The provisioning address that an earlier version kept in its configuration file could not be moved into your keychain. It stays there until Orvelle can move it.&quot;</extracomment>
        <translation>The provisioning address that an earlier version kept in its configuration file could not be moved into your keychain. It stays there until Orvelle can move it.</translation>
    </message>
    <message>
        <source>keychain_directories_not_moved</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories that an earlier version kept in a file could not be moved into your keychain. They stay there until Orvelle can move them.&quot;</extracomment>
        <translation>The passwords of your LDAP and CardDAV directories that an earlier version kept in a file could not be moved into your keychain. They stay there until Orvelle can move them.</translation>
    </message>
    <message>
        <source>keychain_directories_not_kept</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories could not be kept in your keychain. Orvelle uses them until it closes and writes them to no file.&quot;</extracomment>
        <translation>The passwords of your LDAP and CardDAV directories could not be kept in your keychain. Orvelle uses them until it closes and writes them to no file.</translation>
    </message>
    <message>
        <source>keychain_not_answered_yet</source>
        <extracomment>&quot;Your keychain has not answered yet: Orvelle starts without the passwords it keeps there and takes them once it answers (a remote configuration is fetched at the next start).&quot;</extracomment>
        <translation>Your keychain has not answered yet: Orvelle starts without the passwords it keeps there and takes them once it answers (a remote configuration is fetched at the next start).</translation>
    </message>
    <message>
        <source>keychain_directories_gone</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories are no longer in your keychain: type them again in their settings.&quot;</extracomment>
        <translation>The passwords of your LDAP and CardDAV directories are no longer in your keychain: type them again in their settings.</translation>
    </message>
    <message>
        <source>keychain_directories_file_not_read</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories that an earlier version kept in %1 could not be read. The file is kept as it is.&quot;</extracomment>
        <translation>The passwords of your LDAP and CardDAV directories that an earlier version kept in %1 could not be read. The file is kept as it is.</translation>
    </message>
    <message>
        <source>keychain_directories_damaged</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories in your keychain could not be read. They are kept there as they are until you type a password again in the settings of a directory.&quot;</extracomment>
        <translation>The passwords of your LDAP and CardDAV directories in your keychain could not be read. They are kept there as they are until you type a password again in the settings of a directory.</translation>
    </message>
    <message>
        <source>keychain_books_password_unknown</source>
        <extracomment>&quot;An earlier version kept CardDAV passwords without saying which address book each is for, so none was used: type the password of %1 again in its settings.&quot;</extracomment>
        <translation>An earlier version kept CardDAV passwords without saying which address book each is for, so none was used: type the password of %1 again in its settings.</translation>
    </message>
</context>
<context>
    <name>CreationFormLayout</name>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <extracomment>&quot;Find contact&quot;</extracomment>
        <translation>Find contact</translation>
    </message>
</context>
<context>
    <name>DebugSettingsLayout</name>
    <message>
        <source>settings_debug_clean_logs_message</source>
        <extracomment>&quot;Debug traces will be deleted. Do you wish to continue?&quot;</extracomment>
        <translation>Debug traces will be deleted. Do you wish to continue?</translation>
    </message>
    <message>
        <source>settings_debug_app_version_title</source>
        <extracomment>&quot;App version&quot;</extracomment>
        <translation>App version</translation>
    </message>
    <message>
        <source>settings_debug_sdk_version_title</source>
        <extracomment>&quot;SDK version&quot;</extracomment>
        <translation>SDK version</translation>
    </message>
    <message>
        <source>settings_debug_qt_version_title</source>
        <extracomment>&quot;Qt Version&quot;</extracomment>
        <translation>Qt Version</translation>
    </message>
    <message>
        <source>settings_debug_enable_logs_title</source>
        <extracomment>&quot;Enable debug traces&quot;</extracomment>
        <translation>Enable debug traces</translation>
    </message>
    <message>
        <source>settings_debug_enable_full_logs_title</source>
        <extracomment>&quot;Enable full logs&quot;</extracomment>
        <translation>Enable full logs</translation>
    </message>
    <message>
        <source>settings_debug_delete_logs_title</source>
        <extracomment>&quot;Delete debug traces&quot;</extracomment>
        <translation>Delete debug traces</translation>
    </message>
</context>
<context>
    <name>DecoratedTextField</name>
    <message>
        <source>textfield_error_message_cannot_be_empty</source>
        <translation>can not be empty</translation>
    </message>
    <message>
        <source>textfield_error_message_unknown_format</source>
        <translation>Unknown format</translation>
    </message>
</context>
<context>
    <name>DeferredCallQueue</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>deferred_call_timeout_message</source>
        <translation>The call to %1 was cancelled: your account did not register within %2 seconds.</translation>
    </message>
    <message>
        <source>deferred_call_failed_message</source>
        <translation>Call could not be created</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>dialog_confirm</source>
        <extracomment>&quot;Confirm&quot; / &quot;Cancel&quot;</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>emoji_search_placeholder</source>
        <extracomment>&quot;Search Emoji&quot;</extracomment>
        <translation>Search Emoji</translation>
    </message>
    <message>
        <source>emoji_search_result</source>
        <extracomment>&quot;Search Result&quot;</extracomment>
        <translation>Search Result</translation>
    </message>
</context>
<context>
    <name>EncryptionSettings</name>
    <message>
        <source>call_stats_media_encryption_title</source>
        <translation>Encryption :</translation>
    </message>
    <message>
        <source>call_stats_media_encryption</source>
        <translation>Media encryption : %1%2</translation>
    </message>
    <message>
        <source>call_stats_media_encryption_post_quantum_mark</source>
        <translation> (PQ)</translation>
    </message>
    <message>
        <source>call_stats_zrtp_cipher_algo</source>
        <translation>Encryption algorithm : %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_key_agreement_algo</source>
        <translation>Key agreement algorithm: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_hash_algo</source>
        <translation>Hash algorithm : %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_auth_tag_algo</source>
        <translation>Authentication algorithm : %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_sas_algo</source>
        <translation>SAS algorithm : %1</translation>
    </message>
    <message>
        <source>call_zrtp_validation_button_label</source>
        <translation>Encryption validation</translation>
    </message>
</context>
<context>
    <name>EphemeralSettings</name>
    <message>
        <source>one_minute</source>
        <extracomment>&quot;1 minute&quot;</extracomment>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>one_hour</source>
        <extracomment>&quot;1 hour&quot;</extracomment>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>one_day</source>
        <extracomment>&quot;1 day&quot;</extracomment>
        <translation>1 day</translation>
    </message>
    <message>
        <source>one_week</source>
        <extracomment>&quot;1 week&quot;</extracomment>
        <translation>1 week</translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>&quot;Disabled&quot;</extracomment>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>custom</source>
        <extracomment>&quot;Custom: &quot;</extracomment>
        <translation>Custom: </translation>
    </message>
    <message>
        <source>title</source>
        <extracomment>&quot;Ephemeral messages&quot;</extracomment>
        <translation>Ephemeral messages</translation>
    </message>
    <message>
        <source>explanations</source>
        <extracomment>&quot;By enabling ephemeral messages in this chat, messages sent will be automatically deleted after the defined period.&quot;</extracomment>
        <translation>By enabling ephemeral messages in this chat, messages sent will be automatically deleted after the defined period.</translation>
    </message>
</context>
<context>
    <name>EventLogCore</name>
    <message>
        <source>conference_created_event</source>
        <translation>You have joined the group</translation>
    </message>
    <message>
        <source>conference_created_terminated</source>
        <translation>You have left the group</translation>
    </message>
    <message>
        <source>conference_participant_added_event</source>
        <translation>%1 has joined</translation>
    </message>
    <message>
        <source>conference_participant_removed_event</source>
        <translation>%1 is no longer in the conversation</translation>
    </message>
    <message>
        <source>conference_participant_set_admin_event</source>
        <translation>%1 is now an admin</translation>
    </message>
    <message>
        <source>conference_participant_unset_admin_event</source>
        <translation>%1 is no longer an admin</translation>
    </message>
    <message>
        <source>conference_subject_changed_event</source>
        <translation>New subject: %1</translation>
    </message>
    <message>
        <source>conference_security_event</source>
        <translation>Security level degraded by %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_lifetime_changed_event</source>
        <translation>Ephemeral messages updated
Expiration : %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_enabled_event</source>
        <translation>Ephemeral messages enabled
Expiration : %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_disabled_event</source>
        <translation>Ephemeral messages disabled</translation>
    </message>
</context>
<context>
    <name>EventLogProxy</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_reply_message_not_found_error</source>
        <translation>Original message not found. It may have been deleted</translation>
    </message>
</context>
<context>
    <name>FriendCore</name>
    <message>
        <source>sip_address</source>
        <translation>SIP address</translation>
    </message>
    <message>
        <source>device_id</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_invalid_address_message</source>
        <translation>Invalid address</translation>
    </message>
    <message>
        <source>information_popup_contact_not_saved_message</source>
        <translation>The contact could not be saved</translation>
    </message>
</context>
<context>
    <name>GroupChatInfoParticipants</name>
    <message>
        <source>group_infos_participant_is_admin</source>
        <extracomment>&quot;Admin&quot;</extracomment>
        <translation>Admin</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Show contact</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <extracomment>&quot;Add to contacts&quot;</extracomment>
        <translation>Add to contacts</translation>
    </message>
    <message>
        <source>group_infos_remove_admin_rights</source>
        <extracomment>&quot;Remove admin rights&quot;</extracomment>
        <translation>Remove admin rights</translation>
    </message>
    <message>
        <source>group_infos_give_admin_rights</source>
        <extracomment>&quot;Give admin rights&quot;</extracomment>
        <translation>Give admin rights</translation>
    </message>
    <message>
        <source>group_infos_copy_sip_address</source>
        <extracomment>&quot;Copy SIP Address&quot;</extracomment>
        <translation>Copy SIP Address</translation>
    </message>
    <message>
        <source>group_infos_remove_participant</source>
        <extracomment>&quot;Remove participant&quot;</extracomment>
        <translation>Remove participant</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_title</source>
        <extracomment>&quot;Remove participant ?&quot;</extracomment>
        <translation>Remove participant ?</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_message</source>
        <extracomment>&quot;Participant will be removed from chat room.&quot;</extracomment>
        <translation>Participant will be removed from chat room.</translation>
    </message>
    <message>
        <source>group_infos_manage_participants_title</source>
        <extracomment>&quot;Manage participants&quot;</extracomment>
        <translation>Manage participants</translation>
    </message>
</context>
<context>
    <name>GroupCreationFormLayout</name>
    <message>
        <source>group_start_dialog_subject_hint</source>
        <extracomment>&quot;Group name&quot;</extracomment>
        <translation>Group name</translation>
    </message>
    <message>
        <source>required</source>
        <extracomment>&quot;Required&quot;</extracomment>
        <translation>Required</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>help_title</source>
        <extracomment>&quot;Help&quot;</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>help_about_title</source>
        <extracomment>&quot;About %1&quot;</extracomment>
        <translation>About %1</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_title</source>
        <extracomment>&quot;Privacy Policy&quot;</extracomment>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_subtitle</source>
        <extracomment>&quot;What information does %1 collect and use&quot;</extracomment>
        <translation>What information does %1 collect and use</translation>
    </message>
    <message>
        <source>help_about_version_title</source>
        <extracomment>&quot;Version&quot;</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>help_check_for_update_button_label</source>
        <extracomment>&quot;Check for update&quot;</extracomment>
        <translation>Check for update</translation>
    </message>
    <message>
        <source>help_about_gpl_licence_title</source>
        <extracomment>&quot;Licences&quot;</extracomment>
        <translation>Licences</translation>
    </message>
    <message>
        <source>help_about_contribute_translations_title</source>
        <extracomment>&quot;Contribute to the translation of %1&quot;</extracomment>
        <translation>Contribute to the translation of %1</translation>
    </message>
    <message>
        <source>help_troubleshooting_title</source>
        <extracomment>&quot;Troubleshooting&quot;</extracomment>
        <translation>Troubleshooting</translation>
    </message>
</context>
<context>
    <name>LdapSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_delete_confirmation_message</source>
        <extracomment>&quot;Delete LDAP server ?&quot;</extracomment>
        <translation>Delete LDAP server ?</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_title</source>
        <extracomment>&quot;LDAP servers&quot;</extracomment>
        <translation>LDAP servers</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <extracomment>&quot;Add your LDAP servers to be able to search in the magic search bar.&quot;</extracomment>
        <translation>Add your LDAP servers to be able to search in the magic search bar.</translation>
    </message>
    <message>
        <source>delete_ldap_server_accessible_name</source>
        <extracomment>&quot;Delete LDAP server&quot;</extracomment>
        <translation>Delete LDAP server</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Success</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_success_toast</source>
        <extracomment>&quot;LDAP server has been saved&quot;</extracomment>
        <translation>LDAP server has been saved</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_error_toast</source>
        <extracomment>&quot;An error occurred, the LDAP configuration was not saved!&quot;</extracomment>
        <translation>An error occurred, the LDAP configuration was not saved!</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_server_url_title</source>
        <extracomment>&quot;Server URL (can not be empty)&quot;</extracomment>
        <translation>Server URL (can not be empty)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_bind_dn_title</source>
        <extracomment>&quot;Bind DN&quot;</extracomment>
        <translation>Bind DN</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_password_title</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Password</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_use_tls_title</source>
        <extracomment>&quot;Use TLS&quot;</extracomment>
        <translation>Use TLS</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_base_title</source>
        <extracomment>&quot;Research base (can not be empty)&quot;</extracomment>
        <translation>Research base (can not be empty)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_filter_title</source>
        <extracomment>&quot;Filter&quot;</extracomment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_max_results_title</source>
        <extracomment>&quot;Max results&quot;</extracomment>
        <translation>Max results</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_delay_title</source>
        <extracomment>&quot;Delay between two queries (in milliseconds)&quot;</extracomment>
        <translation>Delay between two queries (in milliseconds)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_timeout_title</source>
        <extracomment>&quot;Timeout (in seconds)&quot;</extracomment>
        <translation>Timeout (in seconds)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_min_characters_title</source>
        <extracomment>&quot;Minimum number of characters for the query&quot;</extracomment>
        <translation>Minimum number of characters for the query</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_name_attributes_title</source>
        <extracomment>&quot;Name attributes&quot;</extracomment>
        <translation>Name attributes</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_attributes_title</source>
        <extracomment>&quot;SIP attributes&quot;</extracomment>
        <translation>SIP attributes</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_domain_title</source>
        <extracomment>&quot;SIP domain&quot;</extracomment>
        <translation>SIP domain</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_debug_title</source>
        <extracomment>&quot;Debug&quot;</extracomment>
        <translation>Debug</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_password_dropped</source>
        <extracomment>&quot;The password was kept for another server URL or bind DN: type it again, or the server is saved without one.&quot;</extracomment>
        <translation>The password was kept for another server URL or bind DN: type it again, or the server is saved without one.</translation>
    </message>
</context>
<context>
    <name>LoadingPopup</name>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 mandatory</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_username</source>
        <translation>Please enter a username</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <translation>Please enter a password</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>assistant_forgotten_password</source>
        <translation>Forgotten password ?</translation>
    </message>
</context>
<context>
    <name>LoginLayout</name>
    <message>
        <source>help_about_title</source>
        <extracomment>&quot;About %1&quot;</extracomment>
        <translation>About %1</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_title</source>
        <extracomment>&quot;Privacy Policy&quot;</extracomment>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_link</source>
        <extracomment>&quot;Visit our privacy policy&quot;</extracomment>
        <translation>Visit our privacy policy</translation>
    </message>
    <message>
        <source>help_about_version_title</source>
        <extracomment>&quot;Version&quot;</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>help_about_licence_title</source>
        <extracomment>&quot;Licence&quot;</extracomment>
        <translation>Licence</translation>
    </message>
    <message>
        <source>help_about_copyright_title</source>
        <extracomment>&quot;Copyright&quot;</extracomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>close</source>
        <extracomment>&quot;Close&quot;</extracomment>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>default_account_connection_state_error_toast</source>
        <translation>Error during connection</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Return</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>assistant_no_account_yet</source>
        <extracomment>&quot;No account yet ?&quot;</extracomment>
        <translation>No account yet ?</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>Register</translation>
    </message>
    <message>
        <source>assistant_login_third_party_sip_account_title</source>
        <extracomment>&quot;Third-party SIP account&quot;</extracomment>
        <translation>Third-party SIP account</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning</source>
        <extracomment>&quot;Remote provisioning&quot;</extracomment>
        <translation>Remote provisioning</translation>
    </message>
    <message>
        <source>assistant_login_download_remote_config</source>
        <extracomment>&quot;Download a remote configuration&quot;</extracomment>
        <translation>Download a remote configuration</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning_url</source>
        <extracomment>&quot;Please enter the setup link provided to you :&quot;</extracomment>
        <translation>Please enter the setup link provided to you :</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <extracomment>&quot;Remote provisioning link&quot;</extracomment>
        <translation>Remote provisioning link</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>validate</source>
        <extracomment>&quot;Confirm&quot;</extracomment>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>MagicSearchList</name>
    <message>
        <source>device_id</source>
        <translation>Phone</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>unread</source>
        <translation>unread</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Team chat</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live Chat</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI Assistant</translation>
    </message>
    <message>
        <source>unread chats</source>
        <translation>unread chats</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Orvelle for Linux</source>
        <translation>Orvelle for Linux</translation>
    </message>
    <message>
        <source>Calls: %1   ·   Messages: %2</source>
        <translation>Calls: %1   ·   Messages: %2</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconnecting</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>New call</source>
        <translation>New call</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>information_popup_connexion_succeed_title</source>
        <extracomment>&quot;Connection succeed&quot;</extracomment>
        <translation>Connection succeed</translation>
    </message>
    <message>
        <source>information_popup_connexion_succeed_message</source>
        <extracomment>&quot;You are logged in %1 mode&quot;</extracomment>
        <translation>You are logged in %1 mode</translation>
    </message>
    <message>
        <source>interoperable</source>
        <extracomment>&quot;interoperable&quot;</extracomment>
        <translation>interoperable</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_title</source>
        <extracomment>&quot;Call forwarded&quot;</extracomment>
        <translation>Call forwarded</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_message</source>
        <extracomment>&quot;Your correspondent has been transferred to the selected contact&quot;</extracomment>
        <translation>Your correspondent has been transferred to the selected contact</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Saved&quot;</extracomment>
        <translation>Saved</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <extracomment>&quot;Changes have been saved&quot;</extracomment>
        <translation>Changes have been saved</translation>
    </message>
    <message>
        <source>oidc_connection_waiting_message</source>
        <extracomment>&quot;Trying to connect to single sign on on web page ...&quot;</extracomment>
        <translation>Trying to connect to single sign on on web page ...</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainWindowRegisterCheckingPage</name>
    <message>
        <source>assistant_register_success_title</source>
        <extracomment>&quot;Account created&quot;</extracomment>
        <translation>Account created</translation>
    </message>
    <message>
        <source>assistant_register_success_message</source>
        <extracomment>&quot;The account has been created. You can now log in.&quot;</extracomment>
        <translation>The account has been created. You can now log in.</translation>
    </message>
    <message>
        <source>assistant_register_error_code</source>
        <extracomment>&quot;Error in validation code&quot;</extracomment>
        <translation>Error in validation code</translation>
    </message>
</context>
<context>
    <name>MainWindowRegisterPage</name>
    <message>
        <source>captcha_validation_loading_message</source>
        <extracomment>&quot;Please validate the captcha on the web page&quot;</extracomment>
        <translation>Please validate the captcha on the web page</translation>
    </message>
    <message>
        <source>assistant_register_error_title</source>
        <extracomment>&quot;Error while creating&quot;</extracomment>
        <translation>Error while creating</translation>
    </message>
</context>
<context>
    <name>ManageParticipants</name>
    <message>
        <source>info_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_manage_participant_error_message</source>
        <extracomment>&quot;Error while setting participants !&quot;</extracomment>
        <translation>Error while setting participants !</translation>
    </message>
    <message>
        <source>manage_participant_waiting_popup</source>
        <extracomment>&quot;Updating participants ...&quot;</extracomment>
        <translation>Updating participants ...</translation>
    </message>
    <message>
        <source>group_infos_manage_participants</source>
        <extracomment>&quot;Participants&quot;</extracomment>
        <translation>Participants</translation>
    </message>
    <message>
        <source>apply_button_text</source>
        <extracomment>&quot;Apply&quot;</extracomment>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>MeetingForm</name>
    <message>
        <source>meeting_schedule_subject_hint</source>
        <extracomment>&quot;Add a title&quot;</extracomment>
        <translation>Add a title</translation>
    </message>
    <message>
        <source>meeting_schedule_meeting_label</source>
        <extracomment>&quot;Meeting&quot;</extracomment>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>meeting_schedule_broadcast_label</source>
        <extracomment>&quot;Webinar&quot;</extracomment>
        <translation>Webinar</translation>
    </message>
    <message>
        <source>day_accessible_name</source>
        <extracomment>&quot;Day&quot;</extracomment>
        <translation>Day</translation>
    </message>
    <message>
        <source>start_time_accessible_name</source>
        <extracomment>&quot;Start time&quot;</extracomment>
        <translation>Start time</translation>
    </message>
    <message>
        <source>end_time_accessible_name</source>
        <extracomment>&quot;End time&quot;</extracomment>
        <translation>End time</translation>
    </message>
    <message>
        <source>timezone_accessible_name</source>
        <extracomment>&quot;Timezone&quot;</extracomment>
        <translation>Timezone</translation>
    </message>
    <message>
        <source>meeting_schedule_description_hint</source>
        <extracomment>&quot;Add a description&quot;</extracomment>
        <translation>Add a description</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Add participants</translation>
    </message>
    <message>
        <source>meeting_schedule_send_invitations_title</source>
        <extracomment>&quot;Send an invitation to participants&quot;</extracomment>
        <translation>Send an invitation to participants</translation>
    </message>
</context>
<context>
    <name>MeetingListView</name>
    <message>
        <source>meeting_info_cancelled</source>
        <translation>Meeting canceled</translation>
    </message>
    <message>
        <source>meetings_list_no_meeting_for_today</source>
        <translation>No meeting for today</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <translation>Delete meeting</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Return</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Add participants</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_apply</source>
        <extracomment>&quot;Apply&quot;</extracomment>
        <translation>Apply</translation>
    </message>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <extracomment>&quot;%1 selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 selected participant</numerusform>
            <numerusform>%1 selected participants</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_creation_in_progress</source>
        <extracomment>&quot;Creation in progress…&quot;</extracomment>
        <translation>Creation in progress…</translation>
    </message>
    <message>
        <source>meeting_schedule_title</source>
        <extracomment>&quot;New meeting&quot; / &quot;Meeting successfully created&quot;
----------
&quot;New meeting&quot;</extracomment>
        <translation>New meeting</translation>
    </message>
    <message>
        <source>meeting_info_created_toast</source>
        <translation>Meeting successfully created</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot; / &quot;Failed to create meeting!&quot;
----------
&quot;Error&quot; / &quot;Failed to update meeting !&quot;
----------
&quot;Error&quot; / &quot;Please fill the title and select at least one participant&quot;
----------
&quot;The end of the conference must be more recent than its beginning&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>meeting_failed_to_schedule_toast</source>
        <translation>Failed to create meeting!</translation>
    </message>
    <message>
        <source>create</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Create</translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>&quot;Saved&quot; / &quot;Meeting URI copied&quot;
----------
&quot;Saved&quot; / &quot;Meeting updated&quot;</extracomment>
        <translation>Saved</translation>
    </message>
    <message>
        <source>meeting_address_copied_to_clipboard_toast</source>
        <translation>Meeting URI copied</translation>
    </message>
    <message>
        <source>export_conference_info_ics_tooltip</source>
        <extracomment>&quot;Export to ICS&quot;</extracomment>
        <translation>Export to ICS</translation>
    </message>
    <message>
        <source>meeting_info_edit_accessible_name</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <extracomment>&quot;Delete meeting&quot;</extracomment>
        <translation>Delete meeting</translation>
    </message>
    <message>
        <source>meeting_info_share_accessible_name</source>
        <extracomment>&quot;Share&quot;</extracomment>
        <translation>Share</translation>
    </message>
    <message>
        <source>meeting_schedule_timezone_title</source>
        <extracomment>&quot;Timezone&quot;</extracomment>
        <translation>Timezone</translation>
    </message>
    <message>
        <source>meeting_info_organizer_label</source>
        <extracomment>&quot;Organizer&quot;</extracomment>
        <translation>Organizer</translation>
    </message>
    <message>
        <source>meeting_info_join_title</source>
        <extracomment>&quot;Join meeting&quot;</extracomment>
        <translation>Join meeting</translation>
    </message>
    <message>
        <source>meeting_info_updated_toast</source>
        <translation>Meeting updated</translation>
    </message>
    <message>
        <source>meeting_schedule_edit_in_progress</source>
        <extracomment>&quot;Meeting update in progress…&quot;</extracomment>
        <translation>Meeting update in progress…</translation>
    </message>
    <message>
        <source>meeting_failed_to_edit_toast</source>
        <translation>Failed to update meeting !</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Save</translation>
    </message>
    <message>
        <source>meetings_list_title</source>
        <extracomment>&quot;Meetings&quot;</extracomment>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>new_meeting_acccessibility_label</source>
        <extracomment>&quot;New meeting&quot;</extracomment>
        <translation>New meeting</translation>
    </message>
    <message>
        <source>meetings_search_hint</source>
        <extracomment>&quot;Find meeting&quot;</extracomment>
        <translation>Find meeting</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result…&quot;</extracomment>
        <translation>No result…</translation>
    </message>
    <message>
        <source>meetings_empty_list</source>
        <extracomment>&quot;No meeting&quot;</extracomment>
        <translation>No meeting</translation>
    </message>
    <message>
        <source>meetings_add</source>
        <extracomment>&quot;Create meeting&quot;</extracomment>
        <translation>Create meeting</translation>
    </message>
    <message>
        <source>meetings_list_empty</source>
        <extracomment>&quot;No meeting&quot;</extracomment>
        <translation>No meeting</translation>
    </message>
    <message>
        <source>meeting_schedule_mandatory_field_not_filled_toast</source>
        <translation>Please fill the title and select at least one participant</translation>
    </message>
    <message>
        <source>meeting_schedule_duration_error_toast</source>
        <translation>The end of the conference must be more recent than its beginning</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_dialog_message</source>
        <extracomment>&quot;Would you like to cancel and delete this meeting?&quot;</extracomment>
        <translation>Would you like to cancel and delete this meeting?</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_dialog_message</source>
        <extracomment>&quot;Would you like to delete this meeting?&quot;</extracomment>
        <translation>Would you like to delete this meeting?</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_and_delete_action</source>
        <extracomment>&quot;Cancel and delete&quot;</extracomment>
        <translation>Cancel and delete</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_only_action</source>
        <extracomment>&quot;Delete only&quot;</extracomment>
        <translation>Delete only</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_action</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>back_action</source>
        <extracomment>&quot;Back&quot;</extracomment>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>MeetingsSettingsLayout</name>
    <message>
        <source>settings_meetings_display_title</source>
        <extracomment>&quot;Display&quot;</extracomment>
        <translation>Display</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_title</source>
        <extracomment>&quot;Default display mode&quot;</extracomment>
        <translation>Default display mode</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_subtitle</source>
        <extracomment>&quot;How participants are displayed in meetings&quot;</extracomment>
        <translation>How participants are displayed in meetings</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_title</source>
        <extracomment>&quot;Show past meetings&quot;</extracomment>
        <translation>Show past meetings</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_subtitle</source>
        <extracomment>&quot;Display past meetings in the meeting list&quot;</extracomment>
        <translation>Display past meetings in the meeting list</translation>
    </message>
</context>
<context>
    <name>MessageImdnStatusInfos</name>
    <message>
        <source>message_details_status_title</source>
        <extracomment>&quot;Message status&quot;</extracomment>
        <translation>Message status</translation>
    </message>
</context>
<context>
    <name>MessageReactionsInfos</name>
    <message>
        <source>message_details_reactions_title</source>
        <extracomment>&quot;Reactions&quot;</extracomment>
        <translation>Reactions</translation>
    </message>
    <message>
        <source>click_to_delete_reaction_info</source>
        <extracomment>&quot;Click to delete&quot;</extracomment>
        <translation>Click to delete</translation>
    </message>
</context>
<context>
    <name>MessageSharedFilesInfos</name>
    <message>
        <source>no_shared_medias</source>
        <extracomment>&quot;No media&quot;</extracomment>
        <translation>No media</translation>
    </message>
    <message>
        <source>no_shared_documents</source>
        <extracomment>&quot;No document&quot;</extracomment>
        <translation>No document</translation>
    </message>
</context>
<context>
    <name>MultimediaSettings</name>
    <message>
        <source>multimedia_settings_ringer_title</source>
        <translation>Ringtone - Incoming calls</translation>
    </message>
    <message>
        <source>multimedia_settings_speaker_title</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_title</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>multimedia_settings_camera_title</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>choose_something_accessible_name</source>
        <translation>Choose %1</translation>
    </message>
    <message>
        <source>device_volume_accessible_name</source>
        <translation>%1 volume</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsLayout</name>
    <message>
        <source>settings_network_title</source>
        <extracomment>&quot;Network&quot;</extracomment>
        <translation>Network</translation>
    </message>
    <message>
        <source>settings_network_allow_ipv6</source>
        <extracomment>&quot;Enable IPv6&quot;</extracomment>
        <translation>Enable IPv6</translation>
    </message>
</context>
<context>
    <name>NewCallForm</name>
    <message>
        <source>call_start_group_call_title</source>
        <extracomment>&quot;Group call&quot;</extracomment>
        <translation>Group call</translation>
    </message>
    <message>
        <source>call_transfer_active_calls_label</source>
        <extracomment>&quot;Ongoing call&quot;</extracomment>
        <translation>Ongoing call</translation>
    </message>
</context>
<context>
    <name>NewChatForm</name>
    <message>
        <source>chat_start_group_chat_title</source>
        <extracomment>&quot;New group&quot;</extracomment>
        <translation>New group</translation>
    </message>
</context>
<context>
    <name>NotificationReceivedCall</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>dialog_accept</source>
        <extracomment>&quot;Accept&quot;</extracomment>
        <translation>Accept</translation>
    </message>
    <message>
        <source>dialog_deny</source>
        <extracomment>&quot;Decline&quot;</extracomment>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>NumericPad</name>
    <message>
        <source>numpad_longpress_accessible_name</source>
        <translation>%1 longpress %2</translation>
    </message>
    <message>
        <source>call_accessible_name</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>erase_accessible_name</source>
        <translation>Erase</translation>
    </message>
</context>
<context>
    <name>NumericPadPopup</name>
    <message>
        <source>numeric_pad_accessible_name</source>
        <extracomment>&quot;Numeric Pad&quot;</extracomment>
        <translation>Numeric Pad</translation>
    </message>
    <message>
        <source>close_numeric_pad_accessible_name</source>
        <extracomment>&quot;Close numeric pad&quot;</extracomment>
        <translation>Close numeric pad</translation>
    </message>
</context>
<context>
    <name>OIDCModel</name>
    <message>
        <source>oidc_authentication_request_temporary_credentials_message</source>
        <translation>Requesting temporary credentials</translation>
    </message>
    <message>
        <source>oidc_authentication_request_authorization_message</source>
        <translation>Requesting authorization</translation>
    </message>
    <message>
        <source>oidc_authentication_request_token_message</source>
        <translation>Requesting access token</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_token_message</source>
        <translation>Refreshing access token</translation>
    </message>
    <message>
        <source>oidc_authentication_request_auth_message</source>
        <translation>Requesting authorization from browser</translation>
    </message>
    <message>
        <source>oidc_authentication_not_authenticated_message</source>
        <translation>Not authenticated</translation>
    </message>
    <message>
        <source>oidc_authentication_temporary_credentials_message</source>
        <translation>Temporary credentials received</translation>
    </message>
    <message>
        <source>oidc_authentication_granted_message</source>
        <translation>Authentication granted</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_message</source>
        <translation>Refreshing token</translation>
    </message>
    <message>
        <source>oidc_authentication_timeout_message</source>
        <translation>Timeout: Not authenticated</translation>
    </message>
    <message>
        <source>oidc_authentication_network_error</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>oidc_authentication_server_error</source>
        <translation>Server error</translation>
    </message>
    <message>
        <source>oidc_authentication_token_not_found_error</source>
        <translation>OAuth token not found</translation>
    </message>
    <message>
        <source>oidc_authentication_token_secret_not_found_error</source>
        <translation>OAuth token secret not found</translation>
    </message>
    <message>
        <source>oidc_authentication_callback_not_verified_error</source>
        <translation>OAuth callback not verified</translation>
    </message>
    <message>
        <source>oidc_authentication_empty_reply_error</source>
        <translation>OIDC reply is empty !</translation>
    </message>
    <message>
        <source>oidc_authentication_no_auth_found_in_config_error</source>
        <translation>No authorization endpoint found in OpenID configuration</translation>
    </message>
    <message>
        <source>oidc_authentication_no_token_found_in_config_error</source>
        <translation>No token endpoint found in OpenID configuration</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_page_error</source>
        <translation>The sign-in page of the provider is not served over HTTPS</translation>
    </message>
    <message>
        <source>OAuthHttpServerReplyHandler is not listening</source>
        <translation>OAuthHttpServerReplyHandler is not listening</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_discovery_error</source>
        <translation>The provider&apos;s OpenID configuration is not served over HTTPS</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_token_endpoint_error</source>
        <translation>The provider&apos;s token endpoint is not served over HTTPS</translation>
    </message>
    <message>
        <source>oidc_authentication_client_refused_error</source>
        <translation>The provider refused the client credentials of Orvelle</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantActionDialog</name>
    <message>
        <source>Review settings</source>
        <translation>Review settings</translation>
    </message>
    <message>
        <source>Apply reviewed settings</source>
        <translation>Apply reviewed settings</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantComposer</name>
    <message>
        <source>Review AI sharing to send messages or use voice.</source>
        <translation>Review AI sharing to send messages or use voice.</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pause recording</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Play recording</translation>
    </message>
    <message>
        <source>Pause upload</source>
        <translation>Pause upload</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Remove attachment</translation>
    </message>
    <message>
        <source>Downloading file…</source>
        <translation>Downloading file…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Write to Assistant…</source>
        <translation>Write to Assistant…</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Choose emoji</translation>
    </message>
    <message>
        <source>Add to Assistant</source>
        <translation>Add to Assistant</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choose file…</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Up to 500 MB · one file</source>
        <translation>Up to 500 MB · one file</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Record a voice message</translation>
    </message>
    <message>
        <source>Enter to send · Shift+Enter for new line</source>
        <translation>Enter to send · Shift+Enter for new line</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Send to Assistant</source>
        <translation>Send to Assistant</translation>
    </message>
    <message>
        <source>Message is too long. </source>
        <translation>Message is too long. </translation>
    </message>
    <message>
        <source>%1 / 8,000 bytes · AI can make mistakes. Review proposed changes.</source>
        <translation>%1 / 8,000 bytes · AI can make mistakes. Review proposed changes.</translation>
    </message>
    <message>
        <source>Connecting to Assistant… You can write once it is connected.</source>
        <translation>Connecting to Assistant… You can write once it is connected.</translation>
    </message>
    <message>
        <source>Connect Assistant to write a message.</source>
        <translation>Connect Assistant to write a message.</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantDeletion</name>
    <message>
        <source>Delete this conversation?</source>
        <translation>Delete this conversation?</translation>
    </message>
    <message>
        <source>The conversation and its messages are removed from Assistant. This cannot be undone.</source>
        <translation>The conversation and its messages are removed from Assistant. This cannot be undone.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantMedia</name>
    <message>
        <source>Video from %1</source>
        <translation>Video from %1</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Audio from %1</translation>
    </message>
    <message>
        <source>Image from %1</source>
        <translation>Image from %1</translation>
    </message>
    <message>
        <source>Load video</source>
        <translation>Load video</translation>
    </message>
    <message>
        <source>Load audio</source>
        <translation>Load audio</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Preview unavailable</translation>
    </message>
    <message>
        <source>Loading video…</source>
        <translation>Loading video…</translation>
    </message>
    <message>
        <source>Loading media…</source>
        <translation>Loading media…</translation>
    </message>
    <message>
        <source>Loading audio…</source>
        <translation>Loading audio…</translation>
    </message>
    <message>
        <source>Loading image…</source>
        <translation>Loading image…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>This media could not be displayed. Try opening the file.</source>
        <translation>This media could not be displayed. Try opening the file.</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Retry preview</source>
        <translation>Retry preview</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Open website</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantMessage</name>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Review proposed settings</source>
        <translation>Review proposed settings</translation>
    </message>
    <message>
        <source>Workflow plan</source>
        <translation>Workflow plan</translation>
    </message>
    <message>
        <source> · Setup required</source>
        <translation> · Setup required</translation>
    </message>
    <message>
        <source>Open workflow draft</source>
        <translation>Open workflow draft</translation>
    </message>
    <message>
        <source>Open agent setup</source>
        <translation>Open agent setup</translation>
    </message>
    <message>
        <source>Saving and activation are separate.</source>
        <translation>Saving and activation are separate.</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copy message</translation>
    </message>
    <message>
        <source>Select message text</source>
        <translation>Select message text</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Message actions</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantOptions</name>
    <message>
        <source>Conversation actions</source>
        <translation>Conversation actions</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Retry unsent</source>
        <translation>Retry unsent</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantPreview</name>
    <message>
        <source>This image could not be displayed. Try opening the file.</source>
        <translation>This image could not be displayed. Try opening the file.</translation>
    </message>
    <message>
        <source>This media format could not be played. Try opening the file.</source>
        <translation>This media format could not be played. Try opening the file.</translation>
    </message>
    <message>
        <source>Media preview</source>
        <translation>Media preview</translation>
    </message>
    <message>
        <source>Audio preview</source>
        <translation>Audio preview</translation>
    </message>
    <message>
        <source>Press Play to watch</source>
        <translation>Press Play to watch</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Retry preview</source>
        <translation>Retry preview</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Open website</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Cancel preview</source>
        <translation>Cancel preview</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Close preview</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantRecorder</name>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Record up to 5 minutes. Preview before attaching.</source>
        <translation>Record up to 5 minutes. Preview before attaching.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Allow microphone…</source>
        <translation>Allow microphone…</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Record again</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Pause preview</source>
        <translation>Pause preview</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Play recording</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparing…</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>High quality · 48 kHz WAV · Stays on this computer until Send</source>
        <translation>High quality · 48 kHz WAV · Stays on this computer until Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantReportDialog</name>
    <message>
        <source>Report Assistant reply</source>
        <translation>Report Assistant reply</translation>
    </message>
    <message>
        <source>Choose the reply and tell us what needs attention.</source>
        <translation>Choose the reply and tell us what needs attention.</translation>
    </message>
    <message>
        <source>Reply to report</source>
        <translation>Reply to report</translation>
    </message>
    <message>
        <source>Report reason</source>
        <translation>Report reason</translation>
    </message>
    <message>
        <source>Incorrect answer</source>
        <translation>Incorrect answer</translation>
    </message>
    <message>
        <source>Unsafe content</source>
        <translation>Unsafe content</translation>
    </message>
    <message>
        <source>Inappropriate content</source>
        <translation>Inappropriate content</translation>
    </message>
    <message>
        <source>Privacy concern</source>
        <translation>Privacy concern</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Details (optional)</source>
        <translation>Details (optional)</translation>
    </message>
    <message>
        <source>%1 / 2000 bytes</source>
        <translation>%1 / 2000 bytes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Send report</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantSharing</name>
    <message>
        <source>AI sharing</source>
        <translation>AI sharing</translation>
    </message>
    <message>
        <source>Assistant shares your messages and relevant CRM information with OpenRouter&apos;s AI providers, and voice audio with Google Gemini, to answer and perform requested tasks. AI credit may be charged. Files you send are stored in this chat and shared with your connected Assistant to prepare a reply. Review results before applying changes.</source>
        <translation>Assistant shares your messages and relevant CRM information with OpenRouter&apos;s AI providers, and voice audio with Google Gemini, to answer and perform requested tasks. AI credit may be charged. Files you send are stored in this chat and shared with your connected Assistant to prepare a reply. Review results before applying changes.</translation>
    </message>
    <message>
        <source>You can turn sharing off at any time. Requests already sent may still finish.</source>
        <translation>You can turn sharing off at any time. Requests already sent may still finish.</translation>
    </message>
    <message>
        <source>Assistant notifications</source>
        <translation>Assistant notifications</translation>
    </message>
    <message>
        <source>Turn off AI sharing</source>
        <translation>Turn off AI sharing</translation>
    </message>
    <message>
        <source>Allow AI sharing</source>
        <translation>Allow AI sharing</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantSidebar</name>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Your business conversations with AI</source>
        <translation>Your business conversations with AI</translation>
    </message>
    <message>
        <source>Search conversations</source>
        <translation>Search conversations</translation>
    </message>
    <message>
        <source>+ New conversation</source>
        <translation>+ New conversation</translation>
    </message>
    <message>
        <source>Conversation type</source>
        <translation>Conversation type</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>All conversations</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Select conversation</translation>
    </message>
    <message>
        <source>Voice conversation</source>
        <translation>Voice conversation</translation>
    </message>
    <message>
        <source>Assistant conversation</source>
        <translation>Assistant conversation</translation>
    </message>
    <message>
        <source>unread replies</source>
        <translation>unread replies</translation>
    </message>
    <message>
        <source>No matching conversations</source>
        <translation>No matching conversations</translation>
    </message>
    <message>
        <source>Your conversations will appear here</source>
        <translation>Your conversations will appear here</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Load more conversations</source>
        <translation>Load more conversations</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantVoicePanel</name>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Start voice</source>
        <translation>Start voice</translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microphone muted</translation>
    </message>
    <message>
        <source>Tap to connect</source>
        <translation>Tap to connect</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>End voice</source>
        <translation>End voice</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>OrvelleConversationSelection</name>
    <message>
        <source>This removes the selected conversations for you. Other participants keep their copies.</source>
        <translation>This removes the selected conversations for you. Other participants keep their copies.</translation>
    </message>
    <message>
        <source>Finish selecting</source>
        <translation>Finish selecting</translation>
    </message>
    <message>
        <source>Select conversations</source>
        <translation>Select conversations</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Select all loaded conversations</source>
        <translation>Select all loaded conversations</translation>
    </message>
    <message>
        <source>Select all conversations</source>
        <translation>Select all conversations</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Updating…</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>Mark selected as read</source>
        <translation>Mark selected as read</translation>
    </message>
    <message>
        <source>Delete selected conversations</source>
        <translation>Delete selected conversations</translation>
    </message>
    <message>
        <source>Refresh conversations</source>
        <translation>Refresh conversations</translation>
    </message>
    <message>
        <source>Select all applies to loaded results.</source>
        <translation>Select all applies to loaded results.</translation>
    </message>
    <message>
        <source>Delete 1 conversation?</source>
        <translation>Delete 1 conversation?</translation>
    </message>
    <message>
        <source>Delete %1 conversations?</source>
        <translation>Delete %1 conversations?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Conversation list actions</source>
        <translation>Conversation list actions</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>Select all loaded</source>
        <translation>Select all loaded</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>OrvelleSupervisorPage</name>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>AI sharing</source>
        <translation>AI sharing</translation>
    </message>
    <message>
        <source>Refresh conversation</source>
        <translation>Refresh conversation</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Delete conversation</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Conversation actions</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Connect Assistant</source>
        <translation>Connect Assistant</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Load older messages</translation>
    </message>
    <message>
        <source>How can I help with your business?</source>
        <translation>How can I help with your business?</translation>
    </message>
    <message>
        <source>↓ Latest messages</source>
        <translation>↓ Latest messages</translation>
    </message>
    <message>
        <source>Save Assistant attachment</source>
        <translation>Save Assistant attachment</translation>
    </message>
    <message>
        <source>Choose an Assistant attachment</source>
        <translation>Choose an Assistant attachment</translation>
    </message>
    <message>
        <source>Supported files (*.jpg *.jpeg *.png *.webp *.heic *.heif *.mp4 *.mov *.pdf *.txt *.csv *.wav *.mp3)</source>
        <translation>Supported files (*.jpg *.jpeg *.png *.webp *.heic *.heif *.mp4 *.mov *.pdf *.txt *.csv *.wav *.mp3)</translation>
    </message>
</context>
<context>
    <name>ParticipantListPanel</name>
    <message>
        <source>conference_participants_list_title</source>
        <extracomment>&quot;Participants (%1)&quot;</extracomment>
        <translation>Participants (%1)</translation>
    </message>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <extracomment>&quot;%n selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%n selected participant</numerusform>
            <numerusform>%n selected participants</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Add participants</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <extracomment>&quot;Share meeting link&quot;</extracomment>
        <translation>Share meeting link</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>meeting_participant_is_admin_label</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>meeting_add_participants_title</source>
        <translation>Add participants</translation>
    </message>
</context>
<context>
    <name>PhoneNumberInput</name>
    <message>
        <source>prefix_phone_number_accessible_name</source>
        <translation>%1 prefix</translation>
    </message>
    <message>
        <source>number_phone_number_accessible_name</source>
        <translation>%1 number</translation>
    </message>
</context>
<context>
    <name>PopupButton</name>
    <message>
        <source>open_popup_panel_accessible_name</source>
        <translation>Open %1 popup</translation>
    </message>
    <message>
        <source>close_popup_panel_accessible_name</source>
        <extracomment>&quot;Open %1 popup&quot; / &quot;Close %1 popup&quot;</extracomment>
        <translation>Close %1 popup</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>contact_presence_reset_status</source>
        <extracomment>&quot;Reset status&quot;</extracomment>
        <translation>Reset status</translation>
    </message>
    <message>
        <source>contact_presence_custom_status</source>
        <extracomment>&quot;Custom status&quot;</extracomment>
        <translation>Custom status</translation>
    </message>
    <message>
        <source>contact_presence_button_set_custom_status</source>
        <extracomment>&quot;Set&quot;</extracomment>
        <translation>Set</translation>
    </message>
    <message>
        <source>contact_presence_button_edit_custom_status</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>contact_presence_button_delete_custom_status</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>PresenceNoteLayout</name>
    <message>
        <source>contact_presence_note_title</source>
        <extracomment>&quot;Custom message&quot;</extracomment>
        <translation>Custom message</translation>
    </message>
</context>
<context>
    <name>PresenceSetCustomStatus</name>
    <message>
        <source>contact_presence_button_set_custom_status_title</source>
        <extracomment>&quot;Set a custom status message&quot;</extracomment>
        <translation>Set a custom status message</translation>
    </message>
    <message>
        <source>contact_presence_button_save_custom_status</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>media_encryption_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post quantum ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
    <message>
        <source>message_state_idle</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>message_state_in_progress</source>
        <translation>delivery in progress</translation>
    </message>
    <message>
        <source>message_state_delivered</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>message_state_not_delivered</source>
        <translation>error</translation>
    </message>
    <message>
        <source>message_state_file_transfer_error</source>
        <translation>cannot get file from server</translation>
    </message>
    <message>
        <source>message_state_file_transfer_done</source>
        <translation>file transfer has been completed successfully</translation>
    </message>
    <message>
        <source>message_state_delivered_to_user</source>
        <translation>received</translation>
    </message>
    <message>
        <source>message_state_displayed</source>
        <translation>read</translation>
    </message>
    <message>
        <source>message_state_file_transfer__in_progress</source>
        <translation>file transfer in progress</translation>
    </message>
    <message>
        <source>message_state_pending_delivery</source>
        <translation>pending delivery</translation>
    </message>
    <message>
        <source>message_state_file_transfer_cancelling</source>
        <translation>file transfer canceled</translation>
    </message>
    <message>
        <source>conference_layout_grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Active speaker</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>Incoming</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>record_export_error_message</source>
        <translation>The recording could not be exported.</translation>
    </message>
    <message>
        <source>record_delete_confirmation_message</source>
        <translation>Delete this recording?</translation>
    </message>
    <message>
        <source>record_list_title</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>record_list_search_hint</source>
        <translation>Find a recording</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>No result…</translation>
    </message>
    <message>
        <source>record_list_empty</source>
        <translation>No record</translation>
    </message>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <translation>Back to previous menu</translation>
    </message>
    <message>
        <source>record_export_accessible_name</source>
        <translation>Export the recording</translation>
    </message>
    <message>
        <source>record_delete_accessible_name</source>
        <translation>Delete this recording</translation>
    </message>
</context>
<context>
    <name>RegisterCheckingPage</name>
    <message>
        <source>email</source>
        <extracomment>&quot;email&quot; / &quot;phone number&quot;</extracomment>
        <translation>email</translation>
    </message>
    <message>
        <source>phone_number</source>
        <translation>phone number</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Return</translation>
    </message>
    <message>
        <source>confirm_register_title</source>
        <extracomment>&quot;Register | Confirm your %1&quot;</extracomment>
        <translation>Register | Confirm your %1</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_explanation</source>
        <extracomment>&quot;We have sent you a verification code to your %1 %2&lt;br&gt;Please enter it below&quot;</extracomment>
        <translation>We have sent you a verification code to your %1 %2&lt;br&gt;Please enter it below</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_did_not_receive_code</source>
        <extracomment>&quot;Didn&apos;t receive the code?&quot;</extracomment>
        <translation>Didn&apos;t receive the code?</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_resend_code</source>
        <extracomment>&quot;Resend code&quot;</extracomment>
        <translation>Resend code</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>assistant_register_unknown_country_code_error</source>
        <translation>No numbering plan is known for the country calling code %1.</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Return</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>Register</translation>
    </message>
    <message>
        <source>assistant_already_have_an_account</source>
        <extracomment>&quot;Already have an account ?&quot;</extracomment>
        <translation>Already have an account ?</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>assistant_account_register_with_phone_number</source>
        <extracomment>&quot;Register with a phone number&quot; / &quot;Register with email&quot;</extracomment>
        <translation>Register with a phone number</translation>
    </message>
    <message>
        <source>assistant_account_register_with_email</source>
        <translation>Register with email</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Username</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 mandatory</translation>
    </message>
    <message>
        <source>domain</source>
        <extracomment>&quot;Domain&quot;</extracomment>
        <translation>Domain</translation>
    </message>
    <message>
        <source>phone_number</source>
        <extracomment>&quot;Phone number&quot;</extracomment>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>email</source>
        <extracomment>&quot;Email&quot;</extracomment>
        <translation>Email</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Password</translation>
    </message>
    <message>
        <source>assistant_account_register_password_confirmation</source>
        <extracomment>&quot;Password confirmation&quot;</extracomment>
        <translation>Password confirmation</translation>
    </message>
    <message>
        <source>assistant_dialog_cgu_and_privacy_policy_message</source>
        <extracomment>&quot;I accept the %1 and the %2&quot;</extracomment>
        <translation>I accept the %1 and the %2</translation>
    </message>
    <message>
        <source>assistant_dialog_general_terms_label</source>
        <extracomment>&quot;terms of use&quot;</extracomment>
        <translation>terms of use</translation>
    </message>
    <message>
        <source>assistant_dialog_privacy_policy_label</source>
        <extracomment>&quot;privacy policy&quot;</extracomment>
        <translation>privacy policy</translation>
    </message>
    <message>
        <source>assistant_account_create</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Create</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_username_error</source>
        <extracomment>&quot;Please enter a username&quot;</extracomment>
        <translation>Please enter a username</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_password_error</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Please enter a password</translation>
    </message>
    <message>
        <source>assistant_account_create_confirm_password_error</source>
        <extracomment>&quot;Passwords do not match&quot;</extracomment>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_number_error</source>
        <extracomment>&quot;Please enter a phone number&quot;</extracomment>
        <translation>Please enter a phone number</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_email_error</source>
        <extracomment>&quot;Please enter an email&quot;</extracomment>
        <translation>Please enter an email</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_title</source>
        <extracomment>&quot;Phone number validation not available&quot;</extracomment>
        <translation>Phone number validation not available</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_text</source>
        <extracomment>&quot;Phone number validation is not available, please use email account creation process&quot;</extracomment>
        <translation>Phone number validation is not available, please use email account creation process</translation>
    </message>
    <message>
        <source>register_with_email_button</source>
        <extracomment>&quot;Register with an email&quot;</extracomment>
        <translation>Register with an email</translation>
    </message>
</context>
<context>
    <name>RingtoneSetting</name>
    <message>
        <source>Unable to preview this audio. Check your speakers or choose another WAV or MKV file.</source>
        <translation>Unable to preview this audio. Check your speakers or choose another WAV or MKV file.</translation>
    </message>
    <message>
        <source>Choose ringtone audio</source>
        <translation>Choose ringtone audio</translation>
    </message>
    <message>
        <source>Audio files (*.wav *.mkv)</source>
        <translation>Audio files (*.wav *.mkv)</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>WAV audio (*.wav)</translation>
    </message>
    <message>
        <source>MKV audio (*.mkv)</source>
        <translation>MKV audio (*.mkv)</translation>
    </message>
    <message>
        <source>Choose audio</source>
        <translation>Choose audio</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ringtone</translation>
    </message>
    <message>
        <source>Current ringtone</source>
        <translation>Current ringtone</translation>
    </message>
    <message>
        <source>Playing preview…</source>
        <translation>Playing preview…</translation>
    </message>
    <message>
        <source>%1 available ringtones</source>
        <translation>%1 available ringtones</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Stop ringtone preview</source>
        <translation>Stop ringtone preview</translation>
    </message>
    <message>
        <source>Play ringtone preview</source>
        <translation>Play ringtone preview</translation>
    </message>
    <message>
        <source>Choose ringtone audio file</source>
        <translation>Choose ringtone audio file</translation>
    </message>
    <message>
        <source>Ringtone selected. Select Save to use it for incoming calls.</source>
        <translation>Ringtone selected. Select Save to use it for incoming calls.</translation>
    </message>
    <message>
        <source>Pick a ringtone or choose your own WAV / MKV file (up to 20 MB). Preview, then Save.</source>
        <translation>Pick a ringtone or choose your own WAV / MKV file (up to 20 MB). Preview, then Save.</translation>
    </message>
</context>
<context>
    <name>SIPLoginPage</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Return</translation>
    </message>
    <message>
        <source>assistant_login_third_party_sip_account_title</source>
        <extracomment>&quot;Third-party SIP account&quot;</extracomment>
        <translation>Third-party SIP account</translation>
    </message>
    <message>
        <source>assistant_no_account_yet</source>
        <extracomment>&quot;No account yet ?&quot;</extracomment>
        <translation>No account yet ?</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>Register</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_notice</source>
        <extracomment>&quot;Some features such as group chats, video conferencing, etc. require a %1 account.

These features will be hidden if you use a third-party SIP account.

To enable them, please contact your provider.&quot;</extracomment>
        <translation>Some features such as group chats, video conferencing, etc. require a %1 account.

These features will be hidden if you use a third-party SIP account.

To enable them, please contact your provider.</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_create_kestrova_account</source>
        <extracomment>&quot;Create a kestrova account&quot;</extracomment>
        <translation>Create a kestrova account</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_warning_ok</source>
        <extracomment>&quot;I understand&quot;</extracomment>
        <translation>I understand</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_username</source>
        <extracomment>&quot;Please enter a username&quot;</extracomment>
        <translation>Please enter a username</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Please enter a password</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_domain</source>
        <extracomment>&quot;Please enter a domain&quot;</extracomment>
        <translation>Please enter a domain</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Username</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 mandatory</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Password</translation>
    </message>
    <message>
        <source>sip_address_domain</source>
        <extracomment>&quot;Domain&quot;</extracomment>
        <translation>Domain</translation>
    </message>
    <message>
        <source>sip_address_domain_tooltip</source>
        <extracomment>&quot;SIP identity domain (e.g: %1)&quot;</extracomment>
        <translation>SIP identity domain (e.g: %1)</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Display name</translation>
    </message>
    <message>
        <source>transport</source>
        <extracomment>&quot;Transport&quot;</extracomment>
        <translation>Transport</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>login_advanced_parameters_label</source>
        <extracomment>&quot;Advanced parameters&quot;</extracomment>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>login_id</source>
        <extracomment>&quot;Authentication ID (if different)&quot;</extracomment>
        <translation>Authentication ID (if different)</translation>
    </message>
    <message>
        <source>login_registrar_uri</source>
        <extracomment>&quot;Registrar URI&quot;</extracomment>
        <translation>Registrar URI</translation>
    </message>
    <message>
        <source>login_proxy_server_url</source>
        <extracomment>&quot;Outbound SIP Proxy URI&quot;</extracomment>
        <translation>Outbound SIP Proxy URI</translation>
    </message>
    <message>
        <source>login_proxy_server_url_tooltip</source>
        <extracomment>&quot;If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.&quot;</extracomment>
        <translation>If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.</translation>
    </message>
</context>
<context>
    <name>ScreencastSettings</name>
    <message>
        <source>screencast_settings_choose_window_text</source>
        <translation>Please choose the screen or window you would like to share with other participants.</translation>
    </message>
    <message>
        <source>screencast_settings_all_screen_label</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>screencast_settings_one_window_label</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>screencast_settings_screen</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>search_bar_accessible_name</source>
        <translation>Search bar : %1</translation>
    </message>
    <message>
        <source>open_dialer_acccessibility_label</source>
        <translation>Open dialer</translation>
    </message>
    <message>
        <source>clear_text_input_acccessibility_label</source>
        <translation>Clear text input</translation>
    </message>
</context>
<context>
    <name>SecurityModePage</name>
    <message>
        <source>manage_account_choose_mode_title</source>
        <extracomment>&quot;Choose your mode&quot;</extracomment>
        <translation>Choose your mode</translation>
    </message>
    <message>
        <source>manage_account_choose_mode_message</source>
        <extracomment>&quot;You can change the mode later.&quot;</extracomment>
        <translation>You can change the mode later.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_title</source>
        <extracomment>&quot;End to end encryption&quot;</extracomment>
        <translation>End to end encryption</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_summary</source>
        <extracomment>&quot;This mode guarantees the confidentiality of all your communications. Our end-to-end encryption technology ensures maximum security for all your communications.&quot;</extracomment>
        <translation>This mode guarantees the confidentiality of all your communications. Our end-to-end encryption technology ensures maximum security for all your communications.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_title</source>
        <extracomment>&quot;Interoperable&quot;</extracomment>
        <translation>Interoperable</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_summary</source>
        <extracomment>&quot;This mode allows you to benefit from all the features of Tovik7, while remaining interoperable with any other SIP service.&quot;</extracomment>
        <translation>This mode allows you to benefit from all the features of Tovik7, while remaining interoperable with any other SIP service.</translation>
    </message>
    <message>
        <source>dialog_continue</source>
        <extracomment>&quot;Continue&quot;</extracomment>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsLayout</name>
    <message>
        <source>settings_security_enable_vfs_title</source>
        <extracomment>&quot;Encrypt all files&quot;</extracomment>
        <translation>Encrypt all files</translation>
    </message>
    <message>
        <source>settings_security_enable_vfs_subtitle</source>
        <extracomment>&quot;Warning: once enabled it can&apos;t be disabled!&quot;</extracomment>
        <translation>Warning: once enabled it can&apos;t be disabled!</translation>
    </message>
</context>
<context>
    <name>SelectedChatView</name>
    <message>
        <source>chat_view_group_call_toast_message</source>
        <extracomment>&quot;Start a group call ?&quot;</extracomment>
        <translation>Start a group call ?</translation>
    </message>
    <message>
        <source>shared_medias_title</source>
        <extracomment>&quot;Shared medias&quot;</extracomment>
        <translation>Shared medias</translation>
    </message>
    <message>
        <source>shared_documents_title</source>
        <extracomment>&quot;Shared documents&quot;</extracomment>
        <translation>Shared documents</translation>
    </message>
    <message>
        <source>forward_to_title</source>
        <extracomment>&quot;Forward to…&quot;</extracomment>
        <translation>Forward to…</translation>
    </message>
    <message>
        <source>conversations_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Conversations</translation>
    </message>
</context>
<context>
    <name>SelectedFilesArea</name>
    <message>
        <source>reply_to_label</source>
        <extracomment>&quot;Reply to %1&quot; / &quot;Message beeing edited&quot;</extracomment>
        <translation>Reply to %1</translation>
    </message>
    <message>
        <source>conversation_editing_message_title</source>
        <translation>Message beeing edited</translation>
    </message>
</context>
<context>
    <name>SettingsCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The selected ringtone is unavailable. Choose another audio file before saving.</source>
        <translation>The selected ringtone is unavailable. Choose another audio file before saving.</translation>
    </message>
    <message>
        <source>Could not save settings. Check the storage location and try again.</source>
        <translation>Could not save settings. Check the storage location and try again.</translation>
    </message>
</context>
<context>
    <name>SettingsMenuItem</name>
    <message>
        <source>setting_tab_accessible_name</source>
        <extracomment>&quot;%1 settings&quot;</extracomment>
        <translation>%1 settings</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>set_capture_device_error</source>
        <translation>Cannot set Capture device. The ID cannot be matched with an existant device : %1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>settings_title</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>settings_calls_title</source>
        <extracomment>&quot;Calls&quot;</extracomment>
        <translation>Calls</translation>
    </message>
    <message>
        <source>settings_call_forward</source>
        <extracomment>&quot;Call forward&quot;</extracomment>
        <translation>Call forward</translation>
    </message>
    <message>
        <source>settings_conversations_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>settings_contacts_title</source>
        <extracomment>&quot;Contacts&quot;</extracomment>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>settings_meetings_title</source>
        <extracomment>&quot;Meetings&quot;</extracomment>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>settings_network_title</source>
        <extracomment>&quot;Network&quot;</extracomment>
        <translation>Network</translation>
    </message>
    <message>
        <source>settings_advanced_title</source>
        <extracomment>&quot;Advanced parameters&quot;</extracomment>
        <translation>Advanced parameters</translation>
    </message>
</context>
<context>
    <name>SoundPlayerCore</name>
    <message>
        <source>No audio output is available. Check your speakers.</source>
        <translation>No audio output is available. Check your speakers.</translation>
    </message>
</context>
<context>
    <name>SoundPlayerModel</name>
    <message>
        <source>sound_player_open_error</source>
        <translation>Unable to open: `%1`</translation>
    </message>
    <message>
        <source>sound_player_play_error</source>
        <translation>Unable to play %1</translation>
    </message>
    <message>
        <source>sound_player_pause_error</source>
        <translation>Unable to pause</translation>
    </message>
</context>
<context>
    <name>Sticker</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>conference_participant_joining_text</source>
        <extracomment>&quot;joining…&quot;</extracomment>
        <translation>joining…</translation>
    </message>
    <message>
        <source>conference_participant_paused_text</source>
        <extracomment>&quot;Paused&quot;</extracomment>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>hide_accessible_name</source>
        <translation>Hide %1</translation>
    </message>
    <message>
        <source>show_accessible_name</source>
        <translation>Show %1</translation>
    </message>
    <message>
        <source>textfield_custom_button_accessible_name</source>
        <translation>%1 button on %2</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>unknown_audio_device_name</source>
        <translation>Unknown device name</translation>
    </message>
    <message>
        <source>call_error_uninterpretable_sip_address</source>
        <translation>The calling address is not an interpretable SIP address.</translation>
    </message>
    <message>
        <source>group_call_error_no_account</source>
        <translation>No default account found, can&apos;t create group call</translation>
    </message>
    <message>
        <source>group_call_error_participants_invite</source>
        <translation>Couldn&apos;t invite participants to group call</translation>
    </message>
    <message>
        <source>group_call_error_creation</source>
        <translation>Group call couldn&apos;t be created</translation>
    </message>
    <message>
        <source>Dummy subject</source>
        <translation>Dummy subject</translation>
    </message>
    <message>
        <source>voice_recording_duration</source>
        <translation>Voice recording (%1)</translation>
    </message>
    <message>
        <source>conference_invitation</source>
        <translation>Meeting invitation</translation>
    </message>
    <message>
        <source>conference_invitation_updated</source>
        <translation>Meeting modification</translation>
    </message>
    <message>
        <source>conference_invitation_cancelled</source>
        <translation>Meeting cancellation</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_label</source>
        <translation>&lt;i&gt;This message has been deleted&lt;/i&gt;</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_by_us_label</source>
        <translation>&lt;i&gt;You have deleted this message&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>Tovik7AssistantSettingsLayout</name>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Copy the command</translation>
    </message>
    <message>
        <source>Opus</source>
        <translation>Opus</translation>
    </message>
    <message>
        <source>Sonnet</source>
        <translation>Sonnet</translation>
    </message>
    <message>
        <source>My Claude default</source>
        <translation>My Claude default</translation>
    </message>
    <message>
        <source>Whichever is connected</source>
        <translation>Whichever is connected</translation>
    </message>
    <message>
        <source>Claude</source>
        <translation>Claude</translation>
    </message>
    <message>
        <source>ChatGPT (Codex)</source>
        <translation>ChatGPT (Codex)</translation>
    </message>
    <message>
        <source>Choose codex</source>
        <translation>Choose codex</translation>
    </message>
    <message>
        <source>Choose claude</source>
        <translation>Choose claude</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Use Claude or ChatGPT to answer messages in your assistant chat from this computer, using your existing subscription. When enabled, your AI tool can use the connected business products available to your account.</source>
        <translation>Use Claude or ChatGPT to answer messages in your assistant chat from this computer, using your existing subscription. When enabled, your AI tool can use the connected business products available to your account.</translation>
    </message>
    <message>
        <source>Answer my assistant chat on this computer</source>
        <translation>Answer my assistant chat on this computer</translation>
    </message>
    <message>
        <source>Stop these runs</source>
        <translation>Stop these runs</translation>
    </message>
    <message>
        <source>Stop this run</source>
        <translation>Stop this run</translation>
    </message>
    <message>
        <source>Keep this computer awake while answering is on</source>
        <translation>Keep this computer awake while answering is on</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Looking…</translation>
    </message>
    <message>
        <source> · answering your chat</source>
        <translation> · answering your chat</translation>
    </message>
    <message>
        <source>Find again</source>
        <translation>Find again</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Hide details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Install takes you to the install page of %1. Install it, then choose Find again.</source>
        <translation>Install takes you to the install page of %1. Install it, then choose Find again.</translation>
    </message>
    <message>
        <source>Sign in opens a terminal window and your browser. Sign in with the account that has your %1, then come back here.</source>
        <translation>Sign in opens a terminal window and your browser. Sign in with the account that has your %1, then come back here.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Claude model %1</source>
        <translation>Claude model %1</translation>
    </message>
    <message>
        <source> at </source>
        <translation> at </translation>
    </message>
    <message>
        <source>Choose another file…</source>
        <translation>Choose another file…</translation>
    </message>
    <message>
        <source>It is installed: choose the file…</source>
        <translation>It is installed: choose the file…</translation>
    </message>
    <message>
        <source>Find it automatically</source>
        <translation>Find it automatically</translation>
    </message>
    <message>
        <source>To install from a terminal window with the maker&apos;s own installer:</source>
        <translation>To install from a terminal window with the maker&apos;s own installer:</translation>
    </message>
    <message>
        <source>To sign in from a terminal yourself:</source>
        <translation>To sign in from a terminal yourself:</translation>
    </message>
    <message>
        <source>Connect the assistant to your workspace once. Use the same account you use in this app.</source>
        <translation>Connect the assistant to your workspace once. Use the same account you use in this app.</translation>
    </message>
    <message>
        <source>Connect workspace</source>
        <translation>Connect workspace</translation>
    </message>
    <message>
        <source>Answer with</source>
        <translation>Answer with</translation>
    </message>
    <message>
        <source>Answer with %1</source>
        <translation>Answer with %1</translation>
    </message>
    <message>
        <source>The assistant uses your connected workspace account. Keep this app open and signed in, and your computer awake, to receive replies. Requests sent while it is unavailable stay saved for when it returns. Your AI provider’s subscription limits apply.</source>
        <translation>The assistant uses your connected workspace account. Keep this app open and signed in, and your computer awake, to receive replies. Requests sent while it is unavailable stay saved for when it returns. Your AI provider’s subscription limits apply.</translation>
    </message>
</context>
<context>
    <name>Tovik7AttachmentCard</name>
    <message>
        <source>Preview %1</source>
        <translation>Preview %1</translation>
    </message>
    <message>
        <source>attachment</source>
        <translation>attachment</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Preview unavailable</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
</context>
<context>
    <name>Tovik7AttachmentViewer</name>
    <message>
        <source>This media could not be played. Open the file to try your default app.</source>
        <translation>This media could not be played. Open the file to try your default app.</translation>
    </message>
    <message>
        <source>The preview could not be loaded. Open the file to view or download it.</source>
        <translation>The preview could not be loaded. Open the file to view or download it.</translation>
    </message>
    <message>
        <source>Voice &amp; audio</source>
        <translation>Voice &amp; audio</translation>
    </message>
    <message>
        <source>Open this attachment in your default app.</source>
        <translation>Open this attachment in your default app.</translation>
    </message>
    <message>
        <source>Attachment preview</source>
        <translation>Attachment preview</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>▶ Play</source>
        <translation>▶ Play</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>Tovik7ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Saving…</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationHeader</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>Search messages</translation>
    </message>
    <message>
        <source>Conversation options</source>
        <translation>Conversation options</translation>
    </message>
    <message>
        <source>Find in loaded messages</source>
        <translation>Find in loaded messages</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>Forward selected messages</source>
        <translation>Forward selected messages</translation>
    </message>
    <message>
        <source>Delete selected messages</source>
        <translation>Delete selected messages</translation>
    </message>
    <message>
        <source>Cancel selection</source>
        <translation>Cancel selection</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationMenu</name>
    <message>
        <source>Conversation actions</source>
        <translation>Conversation actions</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Group details</source>
        <translation>Group details</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Delete for me</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationRow</name>
    <message>
        <source>Select conversation</source>
        <translation>Select conversation</translation>
    </message>
</context>
<context>
    <name>Tovik7DiscardSavedDialog</name>
    <message>
        <source>Discard saved message</source>
        <translation>Discard saved message</translation>
    </message>
    <message>
        <source>The saved message cannot be sent again. Discard it so that this conversation can send new messages?</source>
        <translation>The saved message cannot be sent again. Discard it so that this conversation can send new messages?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Tovik7ForwardDialog</name>
    <message>
        <source>Forward to a conversation</source>
        <translation>Forward to a conversation</translation>
    </message>
    <message>
        <source>Choose a destination, then review the draft before sending.</source>
        <translation>Choose a destination, then review the draft before sending.</translation>
    </message>
    <message>
        <source>Find a conversation or phone number</source>
        <translation>Find a conversation or phone number</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Team chat</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Use this phone number</source>
        <translation>Use this phone number</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Tovik7GroupDialog</name>
    <message>
        <source>A group needs at least two teammates. You can start a direct chat from the team list.</source>
        <translation>A group needs at least two teammates. You can start a direct chat from the team list.</translation>
    </message>
    <message>
        <source>%1 selected · %2 members including you</source>
        <translation>%1 selected · %2 members including you</translation>
    </message>
    <message>
        <source>Choose at least two teammates. You’re included automatically.</source>
        <translation>Choose at least two teammates. You’re included automatically.</translation>
    </message>
    <message>
        <source>New group conversation</source>
        <translation>New group conversation</translation>
    </message>
    <message>
        <source>Bring your teammates together.</source>
        <translation>Bring your teammates together.</translation>
    </message>
    <message>
        <source>Search teammates</source>
        <translation>Search teammates</translation>
    </message>
    <message>
        <source>No teammates match your search.</source>
        <translation>No teammates match your search.</translation>
    </message>
    <message>
        <source>No teammates are available yet.</source>
        <translation>No teammates are available yet.</translation>
    </message>
    <message>
        <source>Messaging disconnected. Your selection is kept while we reconnect.</source>
        <translation>Messaging disconnected. Your selection is kept while we reconnect.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Creating…</source>
        <translation>Creating…</translation>
    </message>
    <message>
        <source>Create group</source>
        <translation>Create group</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatComposer</name>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Sending your saved reply…</source>
        <translation>Sending your saved reply…</translation>
    </message>
    <message>
        <source>Delivery unconfirmed</source>
        <translation>Delivery unconfirmed</translation>
    </message>
    <message>
        <source>Retry saved reply</source>
        <translation>Retry saved reply</translation>
    </message>
    <message>
        <source>Reply to this visitor…</source>
        <translation>Reply to this visitor…</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Choose emoji</translation>
    </message>
    <message>
        <source>PNG, JPEG, WebP or PDF · up to 5 MB</source>
        <translation>PNG, JPEG, WebP or PDF · up to 5 MB</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatDetails</name>
    <message>
        <source>Visitor details</source>
        <translation>Visitor details</translation>
    </message>
    <message>
        <source>Location is approximate. VPNs and mobile networks can show a different city.</source>
        <translation>Location is approximate. VPNs and mobile networks can show a different city.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatHeader</name>
    <message>
        <source>Unassigned</source>
        <translation>Unassigned</translation>
    </message>
    <message>
        <source>Outside website hours</source>
        <translation>Outside website hours</translation>
    </message>
    <message>
        <source>Team available</source>
        <translation>Team available</translation>
    </message>
    <message>
        <source>Team away</source>
        <translation>Team away</translation>
    </message>
    <message>
        <source>Back to Live Chat</source>
        <translation>Back to Live Chat</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Website visitor</translation>
    </message>
    <message>
        <source>Live Chat · %1</source>
        <translation>Live Chat · %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Unmute notifications</source>
        <translation>Unmute notifications</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Mute notifications</translation>
    </message>
    <message>
        <source>Refresh conversation</source>
        <translation>Refresh conversation</translation>
    </message>
    <message>
        <source>Delete conversation for me</source>
        <translation>Delete conversation for me</translation>
    </message>
    <message>
        <source>Reopen conversation</source>
        <translation>Reopen conversation</translation>
    </message>
    <message>
        <source>Resolve conversation</source>
        <translation>Resolve conversation</translation>
    </message>
    <message>
        <source>Assigned to</source>
        <translation>Assigned to</translation>
    </message>
    <message>
        <source>Transfer conversation</source>
        <translation>Transfer conversation</translation>
    </message>
    <message>
        <source>Visitor details</source>
        <translation>Visitor details</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatMessage</name>
    <message>
        <source>Private note</source>
        <translation>Private note</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Open image %1</source>
        <translation>Open image %1</translation>
    </message>
    <message>
        <source>Loading image…</source>
        <translation>Loading image…</translation>
    </message>
    <message>
        <source>Open document</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitor</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>Entry page: %1</source>
        <translation>Entry page: %1</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copy message</translation>
    </message>
    <message>
        <source>Private note · %1</source>
        <translation>Private note · %1</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPage</name>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live Chat</translation>
    </message>
    <message>
        <source>Live Chat preferences</source>
        <translation>Live Chat preferences</translation>
    </message>
    <message>
        <source>Conversations from your websites</source>
        <translation>Conversations from your websites</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Available on this device</translation>
    </message>
    <message>
        <source>Away on this device</source>
        <translation>Away on this device</translation>
    </message>
    <message>
        <source>Go available</source>
        <translation>Go available</translation>
    </message>
    <message>
        <source>Set away</source>
        <translation>Set away</translation>
    </message>
    <message>
        <source>Find a visitor or message</source>
        <translation>Find a visitor or message</translation>
    </message>
    <message>
        <source>All websites</source>
        <translation>All websites</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>All conversations</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Assigned to me</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Unread</translation>
    </message>
    <message>
        <source>Load older conversations</source>
        <translation>Load older conversations</translation>
    </message>
    <message>
        <source>Loading conversations…</source>
        <translation>Loading conversations…</translation>
    </message>
    <message>
        <source>No conversations match these filters.</source>
        <translation>No conversations match these filters.</translation>
    </message>
    <message>
        <source>No websites are connected to this account.</source>
        <translation>No websites are connected to this account.</translation>
    </message>
    <message>
        <source>Live Chat is unavailable. Use Refresh to try again.</source>
        <translation>Live Chat is unavailable. Use Refresh to try again.</translation>
    </message>
    <message>
        <source>Welcome your website visitors.</source>
        <translation>Welcome your website visitors.</translation>
    </message>
    <message>
        <source>Choose a conversation to reply, share a file or see visitor details.</source>
        <translation>Choose a conversation to reply, share a file or see visitor details.</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Load older messages</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>Visitor is typing…</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Choose an attachment</source>
        <translation>Choose an attachment</translation>
    </message>
    <message>
        <source>Images and PDF (*.png *.jpg *.jpeg *.webp *.pdf)</source>
        <translation>Images and PDF (*.png *.jpg *.jpeg *.webp *.pdf)</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Save attachment</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPreferences</name>
    <message>
        <source>Live Chat notifications</source>
        <translation>Live Chat notifications</translation>
    </message>
    <message>
        <source>Choose a website to manage your notification preferences.</source>
        <translation>Choose a website to manage your notification preferences.</translation>
    </message>
    <message>
        <source>Desktop and mobile notifications</source>
        <translation>Desktop and mobile notifications</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>Email notifications</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPreview</name>
    <message>
        <source>Copy image</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatThreadRow</name>
    <message>
        <source>Website visitor</source>
        <translation>Website visitor</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live Chat</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Select conversation</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatTransfer</name>
    <message>
        <source>Transfer conversation</source>
        <translation>Transfer conversation</translation>
    </message>
    <message>
        <source>Choose a teammate who has access to this website.</source>
        <translation>Choose a teammate who has access to this website.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Unassigned</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>%1 · No longer available</source>
        <translation>%1 · No longer available</translation>
    </message>
    <message>
        <source>%1 is no longer available for this website. Choose another teammate.</source>
        <translation>%1 is no longer available for this website. Choose another teammate.</translation>
    </message>
</context>
<context>
    <name>Tovik7LoginPage</name>
    <message>
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Signing in…</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Verify and sign in</source>
        <translation>Verify and sign in</translation>
    </message>
    <message>
        <source>Send code in %1s</source>
        <translation>Send code in %1s</translation>
    </message>
    <message>
        <source>Send login code</source>
        <translation>Send login code</translation>
    </message>
    <message>
        <source>Your team.
One connection.</source>
        <translation>Your team.
One connection.</translation>
    </message>
    <message>
        <source>Calls, team conversations and business text messages, together on your desktop.</source>
        <translation>Calls, team conversations and business text messages, together on your desktop.</translation>
    </message>
    <message>
        <source>ORVELLE FOR LINUX</source>
        <translation>ORVELLE FOR LINUX</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Check your email</translation>
    </message>
    <message>
        <source>Welcome to Orvelle</source>
        <translation>Welcome to Orvelle</translation>
    </message>
    <message>
        <source>Enter the six-digit code sent to %1.</source>
        <translation>Enter the six-digit code sent to %1.</translation>
    </message>
    <message>
        <source>Sign in with your business phone account.</source>
        <translation>Sign in with your business phone account.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Email code</source>
        <translation>Email code</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Orvelle email address</source>
        <translation>Orvelle email address</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>Orvelle password</source>
        <translation>Orvelle password</translation>
    </message>
    <message>
        <source>Login code</source>
        <translation>Login code</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <source>Six-digit email login code</source>
        <translation>Six-digit email login code</translation>
    </message>
    <message>
        <source>Change email</source>
        <translation>Change email</translation>
    </message>
    <message>
        <source>Resend in %1s</source>
        <translation>Resend in %1s</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Resend code</translation>
    </message>
    <message>
        <source>Keep me signed in on this computer</source>
        <translation>Keep me signed in on this computer</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Use password instead</translation>
    </message>
    <message>
        <source>Your phone extension is set up automatically.</source>
        <translation>Your phone extension is set up automatically.</translation>
    </message>
</context>
<context>
    <name>Tovik7MembersDialog</name>
    <message>
        <source>Group details</source>
        <translation>Group details</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Save members</source>
        <translation>Save members</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingComposer</name>
    <message>
        <source>Saved message awaiting confirmation</source>
        <translation>Saved message awaiting confirmation</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Retry saved message</source>
        <translation>Retry saved message</translation>
    </message>
    <message>
        <source>A saved message of this conversation can no longer be sent.</source>
        <translation>A saved message of this conversation can no longer be sent.</translation>
    </message>
    <message>
        <source>Discard saved message</source>
        <translation>Discard saved message</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Replying to: </source>
        <translation>Replying to: </translation>
    </message>
    <message>
        <source> forwarded attachments</source>
        <translation> forwarded attachments</translation>
    </message>
    <message>
        <source>Cancel reply or forwarded attachments</source>
        <translation>Cancel reply or forwarded attachments</translation>
    </message>
    <message>
        <source>Write a text message…</source>
        <translation>Write a text message…</translation>
    </message>
    <message>
        <source>Write to your team…</source>
        <translation>Write to your team…</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Choose emoji</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Enter to send · Shift+Enter for new line</source>
        <translation>Enter to send · Shift+Enter for new line</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingDirectory</name>
    <message>
        <source>Text messages</source>
        <translation>Text messages</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Team chat</translation>
    </message>
    <message>
        <source>Your business conversations</source>
        <translation>Your business conversations</translation>
    </message>
    <message>
        <source>Stay connected with your team</source>
        <translation>Stay connected with your team</translation>
    </message>
    <message>
        <source>Search or enter a phone number</source>
        <translation>Search or enter a phone number</translation>
    </message>
    <message>
        <source>Find a conversation or teammate</source>
        <translation>Find a conversation or teammate</translation>
    </message>
    <message>
        <source>+ New text message</source>
        <translation>+ New text message</translation>
    </message>
    <message>
        <source>+ New group conversation</source>
        <translation>+ New group conversation</translation>
    </message>
    <message>
        <source>Connecting to messaging…</source>
        <translation>Connecting to messaging…</translation>
    </message>
    <message>
        <source>TEAM MEMBERS · %1</source>
        <translation>TEAM MEMBERS · %1</translation>
    </message>
    <message>
        <source>No text conversations yet.</source>
        <translation>No text conversations yet.</translation>
    </message>
    <message>
        <source>Choose a teammate to start chatting.</source>
        <translation>Choose a teammate to start chatting.</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingPage</name>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Select messages with no more than five attachments.</source>
        <translation>Select messages with no more than five attachments.</translation>
    </message>
    <message>
        <source>This conversation already has attachments in its draft. Remove some before forwarding.</source>
        <translation>This conversation already has attachments in its draft. Remove some before forwarding.</translation>
    </message>
    <message>
        <source>Loading your saved history…</source>
        <translation>Loading your saved history…</translation>
    </message>
    <message>
        <source>Send from</source>
        <translation>Send from</translation>
    </message>
    <message>
        <source>No SMS sending number is assigned to this account.</source>
        <translation>No SMS sending number is assigned to this account.</translation>
    </message>
    <message>
        <source>Attach files · Up to 5 files, 20 MB each</source>
        <translation>Attach files · Up to 5 files, 20 MB each</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Delete for me</translation>
    </message>
    <message>
        <source>Delete conversation for me?</source>
        <translation>Delete conversation for me?</translation>
    </message>
    <message>
        <source>This clears the current conversation from your saved history. Other participants keep their messages. New messages can bring the conversation back.</source>
        <translation>This clears the current conversation from your saved history. Other participants keep their messages. New messages can bring the conversation back.</translation>
    </message>
    <message>
        <source>Delete for me?</source>
        <translation>Delete for me?</translation>
    </message>
    <message>
        <source>These messages will be hidden from your saved history. Other participants keep their copies.</source>
        <translation>These messages will be hidden from your saved history. Other participants keep their copies.</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Save attachment</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingWelcome</name>
    <message>
        <source>Business texting, connected.</source>
        <translation>Business texting, connected.</translation>
    </message>
    <message>
        <source>A place for your team.</source>
        <translation>A place for your team.</translation>
    </message>
    <message>
        <source>Choose a conversation or start a new text message.</source>
        <translation>Choose a conversation or start a new text message.</translation>
    </message>
    <message>
        <source>Choose a conversation or connect with a teammate.</source>
        <translation>Choose a conversation or connect with a teammate.</translation>
    </message>
</context>
<context>
    <name>Tovik7NewSmsDialog</name>
    <message>
        <source>New text message</source>
        <translation>New text message</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Who would you like to text?</source>
        <translation>Who would you like to text?</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>New text recipient</source>
        <translation>New text recipient</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Open conversation</translation>
    </message>
</context>
<context>
    <name>Tovik7SaveAsDialog</name>
    <message>
        <source>A file named “%1” already exists in this folder. Replacing it overwrites its contents.</source>
        <translation>A file named “%1” already exists in this folder. Replacing it overwrites its contents.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Replace the existing file?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Tovik7Service</name>
    <message>
        <source>tovik7_line_is_own_account</source>
        <translation>Your phone line %1 is an account you added yourself: Orvelle left it as it is and did not set up the Tovik7 line. Remove that account in the settings to use the line.</translation>
    </message>
    <message>
        <source>tovik7_line_outside_domain</source>
        <translation>Tovik7 named %1 as your phone line, which is no Tovik7 address: the line was not set up.</translation>
    </message>
    <message>
        <source>tovik7_line_takes_own_credential</source>
        <translation>Tovik7 gave your phone line %1 the sign-in of %2, an account you added yourself: Orvelle left that account as it is and did not set up the Tovik7 line.</translation>
    </message>
</context>
<context>
    <name>Tovik7SmsSenderBox</name>
    <message>
        <source>Choose a sending number</source>
        <translation>Choose a sending number</translation>
    </message>
    <message>
        <source>SMS sending number</source>
        <translation>SMS sending number</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialAttachment</name>
    <message>
        <source>Open photo</source>
        <translation>Open photo</translation>
    </message>
    <message>
        <source>Photo unavailable
Tap to retry</source>
        <translation>Photo unavailable
Tap to retry</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Play video</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Preview %1</source>
        <translation>Preview %1</translation>
    </message>
    <message>
        <source>attachment</source>
        <translation>attachment</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialComposer</name>
    <message>
        <source>Delivery is unconfirmed. Check before sending again.</source>
        <translation>Delivery is unconfirmed. Check before sending again.</translation>
    </message>
    <message>
        <source>Check delivery</source>
        <translation>Check delivery</translation>
    </message>
    <message>
        <source>Replying to %1</source>
        <translation>Replying to %1</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>Cancel reply</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Write a message…</source>
        <translation>Write a message…</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Choose emoji</translation>
    </message>
    <message>
        <source>JPG / PNG · 3 MB</source>
        <translation>JPG / PNG · 3 MB</translation>
    </message>
    <message>
        <source>JPG / PNG / MP4 · 25 MB</source>
        <translation>JPG / PNG / MP4 · 25 MB</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Delete for me</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialConversation</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Connected account</source>
        <translation>Connected account</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Conversation actions</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Delete for me</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Every conversation, connected.</source>
        <translation>Every conversation, connected.</translation>
    </message>
    <message>
        <source>No %1 account connected.</source>
        <translation>No %1 account connected.</translation>
    </message>
    <message>
        <source>Choose a conversation from your social inbox.</source>
        <translation>Choose a conversation from your social inbox.</translation>
    </message>
    <message>
        <source>Connect a %1 account in Tovik7’s web inbox to see conversations here.</source>
        <translation>Connect a %1 account in Tovik7’s web inbox to see conversations here.</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Load older messages</translation>
    </message>
    <message>
        <source>No saved messages</source>
        <translation>No saved messages</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Save image as…</source>
        <translation>Save image as…</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Select messages</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Message actions</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialForwardDialog</name>
    <message>
        <source>Forward to a conversation</source>
        <translation>Forward to a conversation</translation>
    </message>
    <message>
        <source>Choose a destination. You can review the draft before sending.</source>
        <translation>Choose a destination. You can review the draft before sending.</translation>
    </message>
    <message>
        <source>Find a destination</source>
        <translation>Find a destination</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Load more destinations</source>
        <translation>Load more destinations</translation>
    </message>
    <message>
        <source>No available conversations match.</source>
        <translation>No available conversations match.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Prepare draft</source>
        <translation>Prepare draft</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialMediaPreview</name>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>▶ Play</source>
        <translation>▶ Play</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialMessage</name>
    <message>
        <source>Select message</source>
        <translation>Select message</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Content unavailable</source>
        <translation>Content unavailable</translation>
    </message>
    <message>
        <source>React to message</source>
        <translation>React to message</translation>
    </message>
    <message>
        <source>Message options</source>
        <translation>Message options</translation>
    </message>
    <message>
        <source>Your reaction</source>
        <translation>Your reaction</translation>
    </message>
    <message>
        <source>Participant reaction</source>
        <translation>Participant reaction</translation>
    </message>
    <message>
        <source>Check saved reaction</source>
        <translation>Check saved reaction</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialPage</name>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Your connected conversations</source>
        <translation>Your connected conversations</translation>
    </message>
    <message>
        <source>Find a conversation</source>
        <translation>Find a conversation</translation>
    </message>
    <message>
        <source>Social platform</source>
        <translation>Social platform</translation>
    </message>
    <message>
        <source>All platforms</source>
        <translation>All platforms</translation>
    </message>
    <message>
        <source>Connected account</source>
        <translation>Connected account</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>All accounts</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Select conversation</translation>
    </message>
    <message>
        <source>Load more conversations</source>
        <translation>Load more conversations</translation>
    </message>
    <message>
        <source>No %1 account connected.</source>
        <translation>No %1 account connected.</translation>
    </message>
    <message>
        <source>No conversations match these filters.</source>
        <translation>No conversations match these filters.</translation>
    </message>
    <message>
        <source>Connect a social account in Tovik7’s web inbox to see conversations here.</source>
        <translation>Connect a social account in Tovik7’s web inbox to see conversations here.</translation>
    </message>
    <message>
        <source>Choose a photo or video</source>
        <translation>Choose a photo or video</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Photos (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>Photos and video (*.jpg *.jpeg *.png *.mp4)</source>
        <translation>Photos and video (*.jpg *.jpeg *.png *.mp4)</translation>
    </message>
    <message>
        <source>Save attachment as</source>
        <translation>Save attachment as</translation>
    </message>
    <message>
        <source>Delete for you?</source>
        <translation>Delete for you?</translation>
    </message>
    <message>
        <source>These messages will be hidden from your Tovik7 inbox. They will remain visible to the other participant.</source>
        <translation>These messages will be hidden from your Tovik7 inbox. They will remain visible to the other participant.</translation>
    </message>
    <message>
        <source>Delete this conversation for you?</source>
        <translation>Delete this conversation for you?</translation>
    </message>
    <message>
        <source>This clears your current conversation history. New messages can bring the conversation back. Nothing is unsent.</source>
        <translation>This clears your current conversation history. New messages can bring the conversation back. Nothing is unsent.</translation>
    </message>
</context>
<context>
    <name>UnreadNotification</name>
    <message>
        <source>unread</source>
        <extracomment>&quot;Unread&quot;</extracomment>
        <translation>Unread</translation>
    </message>
    <message>
        <source>unread_notification_accessible_name</source>
        <extracomment>&quot;%1 notification badge : %2 unread&quot;</extracomment>
        <translation>%1 notification badge : %2 unread</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>call_zrtp_token_verification_possible_characters</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>information_popup_disconnected_account_message</source>
        <translation>Your account is disconnected</translation>
    </message>
    <message>
        <source>information_popup_call_not_created_message</source>
        <translation>Call could not be created</translation>
    </message>
    <message>
        <source>information_popup_group_call_not_created_message</source>
        <translation>Group call couldn&apos;t be created</translation>
    </message>
    <message>
        <source>information_popup_call_pending_title</source>
        <translation>Waiting for registration</translation>
    </message>
    <message>
        <source>information_popup_call_pending_message</source>
        <translation>The call to %1 will start once your account is registered.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>duration_tomorrow</source>
        <translation>Tomorrow</translation>
    </message>
    <message numerus="yes">
        <source>duration_number_of_days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_days</source>
        <translation>
            <numerusform>one day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_weeks</source>
        <translation>
            <numerusform>one week</numerusform>
            <numerusform>%1 weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_month</source>
        <translation>
            <numerusform>one month</numerusform>
            <numerusform>%1 months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_years</source>
        <translation>
            <numerusform>one year</numerusform>
            <numerusform>%1 years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nSeconds</source>
        <translation>
            <numerusform>%1 second</numerusform>
            <numerusform>%1 seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nMinute</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nHour</source>
        <translation>
            <numerusform>%1 hour</numerusform>
            <numerusform>%1 hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nDay</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nWeek</source>
        <translation>
            <numerusform>%1 week</numerusform>
            <numerusform>%1 weeks</numerusform>
        </translation>
    </message>
    <message>
        <source>information_popup_chatroom_creation_error_message</source>
        <translation>Failed to create 1-1 conversation with %1 !</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>info_popup_forward_message_error</source>
        <translation>Could not forward message : %1</translation>
    </message>
    <message>
        <source>info_popup_reply_message_error</source>
        <translation>Could not send reply message : %1</translation>
    </message>
    <message>
        <source>info_popup_edited_message_error</source>
        <translation>Could not send edited message : %1</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_error_message</source>
        <translation>Could not send voice message : %1</translation>
    </message>
    <message>
        <source>chat_error</source>
        <translation>Error in the chat</translation>
    </message>
    <message>
        <source>chat_message_forward_error</source>
        <translation>Cannot forward an invalid message</translation>
    </message>
    <message>
        <source>chat_message_reply_error</source>
        <translation>Cannot reply to invalid message</translation>
    </message>
    <message>
        <source>chat_message_edit_error</source>
        <translation>Cannot modify invalid message</translation>
    </message>
    <message>
        <source>recorder_error</source>
        <translation>Error with the recorder</translation>
    </message>
    <message>
        <source>info_popup_send_forward_message_error_message</source>
        <translation>Failed to create forward message</translation>
    </message>
    <message>
        <source>info_popup_send_reply_message_error_message</source>
        <translation>Failed to create reply message</translation>
    </message>
    <message>
        <source>info_popup_send_edited_message_error_message</source>
        <translation>Failed to create edited message</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_sending_error_message</source>
        <translation>Failed to create message from record</translation>
    </message>
    <message>
        <source>contact_presence_status_available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>contact_presence_status_busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>contact_presence_status_do_not_disturb</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <source>contact_presence_status_offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>contact_presence_status_away</source>
        <translation>Idle/Away</translation>
    </message>
</context>
<context>
    <name>Voicemail</name>
    <message>
        <source>voicemail_accessible_name</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Voicemail</translation>
    </message>
</context>
<context>
    <name>WaitingRoom</name>
    <message>
        <source>meeting_waiting_room_title</source>
        <extracomment>&quot;Join :&quot;</extracomment>
        <translation>Join :</translation>
    </message>
    <message>
        <source>meeting_waiting_room_join</source>
        <extracomment>&quot;Join&quot;</extracomment>
        <translation>Join</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_title</source>
        <extracomment>&quot;Connection to meeting&quot;</extracomment>
        <translation>Connection to meeting</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_subtitle</source>
        <extracomment>&quot;You will be joining the meeting in a few moments...&quot;</extracomment>
        <translation>You will be joining the meeting in a few moments...</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>welcome_page_title</source>
        <extracomment>&quot;Welcome&quot;</extracomment>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>welcome_page_subtitle</source>
        <extracomment>&quot;on %1&quot;</extracomment>
        <translation>on %1</translation>
    </message>
    <message>
        <source>welcome_carousel_skip</source>
        <extracomment>&quot;Skip&quot;</extracomment>
        <translation>Skip</translation>
    </message>
    <message>
        <source>welcome_page_1_message</source>
        <extracomment>&quot;A &lt;b&gt;secured&lt;/b&gt;,&lt;br&gt; &lt;b&gt;unified&lt;/b&gt; and &lt;b&gt;business-ready&lt;/b&gt; communication application.&quot;</extracomment>
        <translation>A &lt;b&gt;secured&lt;/b&gt;,&lt;br&gt; &lt;b&gt;unified&lt;/b&gt; and &lt;b&gt;business-ready&lt;/b&gt; communication application.</translation>
    </message>
    <message>
        <source>welcome_page_2_title</source>
        <extracomment>&quot;Secured&quot;</extracomment>
        <translation>Secured</translation>
    </message>
    <message>
        <source>welcome_page_2_message</source>
        <extracomment>&quot;Your communications are secure thanks to &lt;br&gt;&lt;b&gt;End-to-end encryption&lt;/b&gt;.&quot;</extracomment>
        <translation>Your communications are secure thanks to &lt;br&gt;&lt;b&gt;End-to-end encryption&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>welcome_page_3_title</source>
        <extracomment>&quot;All in one&quot;</extracomment>
        <translation>All in one</translation>
    </message>
    <message>
        <source>welcome_page_3_message</source>
        <extracomment>&quot;Calls, messages and meetings &lt;br&gt;in &lt;b&gt;one window&lt;/b&gt;&quot;</extracomment>
        <translation>Calls, messages and meetings &lt;br&gt;in &lt;b&gt;one window&lt;/b&gt;</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>start</source>
        <extracomment>&quot;Start&quot; / &quot;Next&quot;</extracomment>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>ZrtpAuthenticationDialog</name>
    <message>
        <source>call_dialog_zrtp_validate_trust_title</source>
        <extracomment>&quot;Security check&quot;</extracomment>
        <translation>Security check</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_skip</source>
        <extracomment>&quot;Skip&quot;</extracomment>
        <translation>Skip</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_warning_message</source>
        <extracomment>&quot;To ensure encryption, we need to re-authenticate your contact&apos;s device. Exchange your codes:&quot;</extracomment>
        <translation>To ensure encryption, we need to re-authenticate your contact&apos;s device. Exchange your codes:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_message</source>
        <extracomment>&quot;To ensure encryption, we need to authenticate your contact&apos;s device. Please exchange your codes:&quot;</extracomment>
        <translation>To ensure encryption, we need to authenticate your contact&apos;s device. Please exchange your codes:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_local_code_label</source>
        <extracomment>&quot;Your code :&quot;</extracomment>
        <translation>Your code :</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_remote_code_label</source>
        <extracomment>&quot;Corresponding code :&quot;</extracomment>
        <translation>Corresponding code :</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match</source>
        <extracomment>&quot;No match&quot;</extracomment>
        <translation>No match</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match_text</source>
        <extracomment>&quot;The provided code does not match.&quot;</extracomment>
        <translation>The provided code does not match.</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_security_alert_message</source>
        <extracomment>&quot;The confidentiality of your call may be compromised!&quot;</extracomment>
        <translation>The confidentiality of your call may be compromised!</translation>
    </message>
    <message>
        <source>call_action_hang_up</source>
        <extracomment>&quot;Hang up&quot;</extracomment>
        <translation>Hang up</translation>
    </message>
</context>
<context>
    <name>ZrtpValidationToast</name>
    <message>
        <source>call_can_be_trusted_toast</source>
        <extracomment>&quot;Device trusted&quot;</extracomment>
        <translation>Device trusted</translation>
    </message>
</context>
<context>
    <name>country</name>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>AmericanSamoa</source>
        <translation>American Samoa</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>AntiguaAndBarbuda</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>BosniaAndHerzegowina</source>
        <translation>Bosnia And Herzegowina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>BurkinaFaso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodia</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>CapeVerde</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>CaymanIslands</source>
        <translation>Cayman Islands</translation>
    </message>
    <message>
        <source>CentralAfricanRepublic</source>
        <translation>Central African Republic</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>PeoplesRepublicOfCongo</source>
        <translation>Peoples Republic Of Congo</translation>
    </message>
    <message>
        <source>DemocraticRepublicOfCongo</source>
        <translation>Democratic Republic Of Congo</translation>
    </message>
    <message>
        <source>CookIslands</source>
        <translation>Cook Islands</translation>
    </message>
    <message>
        <source>CostaRica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>CzechRepublic</source>
        <translation>Czech Republic</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>DominicanRepublic</source>
        <translation>Dominican Republic</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>ElSalvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>EquatorialGuinea</source>
        <translation>Equatorial Guinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>FalklandIslands</source>
        <translation>Falkland Islands</translation>
    </message>
    <message>
        <source>FaroeIslands</source>
        <translation>Faroe Islands</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>FrenchGuiana</source>
        <translation>French Guiana</translation>
    </message>
    <message>
        <source>FrenchPolynesia</source>
        <translation>French Polynesia</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Greece</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>GuineaBissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>HongKong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>IvoryCoast</source>
        <translation>Ivory Coast</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lebanon</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>MarshallIslands</source>
        <translation>Marshall Islands</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Morocco</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>NauruCountry</source>
        <translation>Nauru Country</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>NewCaledonia</source>
        <translation>New-Caledonia</translation>
    </message>
    <message>
        <source>NewZealand</source>
        <translation>New-Zealand</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>NorfolkIsland</source>
        <translation>Norfolk Island</translation>
    </message>
    <message>
        <source>NorthernMarianaIslands</source>
        <translation>Northern Mariana Islands</translation>
    </message>
    <message>
        <source>DemocraticRepublicOfKorea</source>
        <translation>Democratic Republic Of Korea</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norway</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>PalestinianTerritories</source>
        <translation>Palestinian Territories</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>PapuaNewGuinea</source>
        <translation>Papua-New-Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>PuertoRico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>RussianFederation</source>
        <translation>Russian Federation</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>SaintHelena</source>
        <translation>Saint-Helena</translation>
    </message>
    <message>
        <source>SaintKittsAndNevis</source>
        <translation>Saint-Kitts-And-Nevis</translation>
    </message>
    <message>
        <source>SaintLucia</source>
        <translation>Saint-Lucia</translation>
    </message>
    <message>
        <source>SaintPierreAndMiquelon</source>
        <translation>Saint-Pierre-And-Miquelon</translation>
    </message>
    <message>
        <source>SaintVincentAndTheGrenadines</source>
        <translation>Saint-Vincent And The Grenadines</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>SanMarino</source>
        <translation>San-Marino</translation>
    </message>
    <message>
        <source>SaoTomeAndPrincipe</source>
        <translation>Sao Tome-And-Principe</translation>
    </message>
    <message>
        <source>SaudiArabia</source>
        <translation>Saudi Arabia</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>SierraLeone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>SolomonIslands</source>
        <translation>Solomon Islands</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>SouthAfrica</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>RepublicOfKorea</source>
        <translation>Republic Of Korea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>SriLanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>TrinidadAndTobago</source>
        <translation>Trinidad-And-Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>TurksAndCaicosIslands</source>
        <translation>Turks And Caicos Islands</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>UnitedArabEmirates</source>
        <translation>United Arab Emirates</translation>
    </message>
    <message>
        <source>UnitedKingdom</source>
        <translation>United-Kingdom</translation>
    </message>
    <message>
        <source>UnitedStates</source>
        <translation>United-States</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>WallisAndFutunaIslands</source>
        <translation>Wallis And Futuna Islands</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
</context>
<context>
    <name>utils</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>codec_install</source>
        <extracomment>&quot;Install a codec&quot;</extracomment>
        <translation>Install a codec</translation>
    </message>
    <message>
        <source>download_codec</source>
        <extracomment>&quot;Do you want to download and install the %1 codec?&quot;</extracomment>
        <translation>Do you want to download and install the %1 codec?</translation>
    </message>
    <message>
        <source>information_popup_codec_download_error_text</source>
        <translation>The codec could not be downloaded.</translation>
    </message>
    <message>
        <source>information_popup_codec_save_error_text</source>
        <translation>The codec could not be saved.</translation>
    </message>
    <message>
        <source>information_popup_codec_install_error_text</source>
        <extracomment>&quot;The codec could not be installed.&quot;</extracomment>
        <translation>The codec could not be installed.</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Success</translation>
    </message>
    <message>
        <source>information_popup_codec_installed_text</source>
        <extracomment>&quot;The codec has been installed.&quot;</extracomment>
        <translation>The codec has been installed.</translation>
    </message>
    <message>
        <source>codec_downloading</source>
        <extracomment>&quot;Downloading the codec…&quot;</extracomment>
        <translation>Downloading the codec…</translation>
    </message>
</context>
</TS>
