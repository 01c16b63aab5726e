// The test host's DES tool: DES in ECB mode without padding (the game pads to whole blocks), the key the
// first 8 bytes of the key text's UTF-8. Mode 1 encrypts, 0 decrypts. The result goes back through desret
// before the call returns, as the game expects.
package com.glimmerhold.host;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import javax.crypto.Cipher;

public final class DesTool {
    private DesTool() {}

    public static void des(int mode, byte[] data, String key) {
        CallLog.record("des", mode, data.length, key);
        try {
            byte[] k = Arrays.copyOf(key.getBytes(StandardCharsets.UTF_8), 8);
            Cipher c = Cipher.getInstance("DES/ECB/NoPadding");
            c.init(mode == 1 ? Cipher.ENCRYPT_MODE : Cipher.DECRYPT_MODE,
                   new RawDesKey(k));
            desret(c.doFinal(data));
        } catch (Exception e) {
            desret(new byte[0]);
        }
    }

    public static native void desret(byte[] result);
}
