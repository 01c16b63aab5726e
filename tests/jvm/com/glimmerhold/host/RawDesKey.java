// A DES key given as its 8 raw bytes, the form the JDK's DES cipher takes straight from getEncoded().
package com.glimmerhold.host;

import java.util.Arrays;
import javax.crypto.SecretKey;

final class RawDesKey implements SecretKey {
    private static final long serialVersionUID = 1L;
    private final byte[] bytes;

    RawDesKey(byte[] key) { bytes = Arrays.copyOf(key, 8); }

    @Override public String getAlgorithm() { return "DES"; }
    @Override public String getFormat() { return "RAW"; }
    @Override public byte[] getEncoded() { return bytes.clone(); }
}
