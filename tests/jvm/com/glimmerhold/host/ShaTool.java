// The test host's SHA tool: lower-case hexadecimal digests of the text's UTF-8 bytes.
package com.glimmerhold.host;

import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;

public final class ShaTool {
    private ShaTool() {}

    public static String sha1(String text) { CallLog.record("sha1", text); return hex("SHA-1", text); }
    public static String sha256(String text) { CallLog.record("sha256", text); return hex("SHA-256", text); }

    static String hex(String algorithm, String text) {
        try {
            StringBuilder out = new StringBuilder();
            for (byte b : MessageDigest.getInstance(algorithm).digest(text.getBytes(StandardCharsets.UTF_8)))
                out.append(String.format("%02x", b & 0xFF));
            return out.toString();
        } catch (Exception e) {
            return "";
        }
    }
}
